#pragma once

#include <QImage>
#include <QRect>

#include "switch_picture.h"

// The switches as a person reads them off a screenshot, in the given client
// area of the window (in screenshot pixels).
SwitchPicture readSwitchPicture(const QImage& screenshot, const QRect& clientArea);

// For Qt Test's comparisons.
char* toString(const SwitchPicture& picture);
