#pragma once

#include <memory>

#include "TForm.h"

// The program's window, for code that shows it and meets its controls by name
// alone: it need not know TMainForm, so a change of main.h leaves it be.
std::unique_ptr<TForm> createMainForm();

// Its client area's fixed size, as the layout sets it.
QSize mainFormClientSize();
