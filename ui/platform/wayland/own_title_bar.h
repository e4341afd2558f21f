#pragma once

namespace vorl::ui {

// From now on, windows draw their own title bar, with the buttons where the
// desktop's layout puts them. For compositors that leave the title bar to
// the client, where Qt's would load a graphics stack.
void drawOwnTitleBars();

}  // namespace vorl::ui
