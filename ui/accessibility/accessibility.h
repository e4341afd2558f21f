#pragma once

// Gives the window's controls the accessible interfaces that tell assistive
// tools what they are, and filters what Qt itself reports about them. Call
// once the application object exists, before any window is made.
void installAccessibility();

// Puts the filter in front of the update handler installed now (Qt's
// platform bridge when there is none). Tests install their recorder first.
void installAccessibleUpdateFilter();
