// The floor for start-up and memory: a window of Vorl's size drawn with raw
// Xlib and Xft, with a caption and a picture of switches in a 67-pixel bold
// face. Whatever a toolkit adds on top of this is what Vorl can hope to cut.
#include <X11/Xft/Xft.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <initializer_list>

namespace {

constexpr int kWidth = 658;
constexpr int kHeight = 193;

void draw(Display* display, XftDraw* draw, XftFont* small, XftFont* large, XftColor* ink) {
    XClearWindow(display, XftDrawDrawable(draw));
    const char caption[] = "Address:";
    XftDrawStringUtf8(draw, ink, small, 24, 42, reinterpret_cast<const FcChar8*>(caption),
                      static_cast<int>(std::strlen(caption)));
    const char picture[] = ": : : : : : : : ";
    for (int left : {47, 367}) {
        XftDrawStringUtf8(draw, ink, large, left, 150, reinterpret_cast<const FcChar8*>(picture),
                          static_cast<int>(std::strlen(picture)));
    }
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return 1;
    }
    const int screen = DefaultScreen(display);
    Visual* visual = DefaultVisual(display, screen);
    const Colormap colormap = DefaultColormap(display, screen);
    XColor ground;
    XAllocNamedColor(display, colormap, "#efefef", &ground, &ground);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidth, kHeight, 0, 0, ground.pixel);
    XStoreName(display, window, "Xlib floor");
    XSelectInput(display, window, ExposureMask);

    XftFont* small = XftFontOpenName(display, screen, "Liberation Sans:pixelsize=11");
    XftFont* large = XftFontOpenName(display, screen, "Liberation Sans:bold:pixelsize=67");
    XftDraw* surface = XftDrawCreate(display, window, visual, colormap);
    XftColor ink;
    XftColorAllocName(display, visual, colormap, "black", &ink);

    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            draw(display, surface, small, large, &ink);
        }
    }
}
