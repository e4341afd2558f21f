#pragma once

class TMainForm;

// Creates, places, captions and wires the window's controls from its layout
// table, and sets the window's own caption and size.
void buildMainForm(TMainForm& form);
