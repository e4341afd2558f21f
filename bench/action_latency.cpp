// Latency of each kind of user action through Vorl's real window: from the
// delivery of the input event to the end of the repaint it causes, that is,
// until the changed pixels have been handed to the window system.
//
// usage: action_latency [RUNS]   (on whatever platform QT_QPA_PLATFORM names)
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "TApplication.h"
#include "main_window.h"
#include "sample_stats.h"

namespace {

using Clock = std::chrono::steady_clock;

// This thread's processor time: what the action cost, whoever else ran meanwhile.
double threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Counts the paint events the window's widgets receive.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

void keyClick(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

void mouseClick(QWidget* target) {
    const QPointF local = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

// Lets the window system's own traffic (exposures, completions) settle
// between two timed actions.
void settle() {
    QCoreApplication::processEvents();
}

struct Action {
    const char* name;
    std::function<void()> prepare;  // untimed
    std::function<void()> act;      // timed, with the repaint it causes
    std::vector<double> micros{};
    std::vector<double> cpuMicros{};
    int unpainted = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10000;
    int applicationArgc = 1;
    TApplication application(applicationArgc, argv);
    const std::unique_ptr<TForm> window = createMainForm();
    TForm& form = *window;
    form.show();
    form.activateWindow();
    while (!form.isActiveWindow() || form.windowHandle() == nullptr || !form.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    auto* field = form.findChild<QWidget*>(QStringLiteral("EdtValue"));
    auto* clickedBox = form.findChild<QWidget*>(QStringLiteral("Cb3"));
    auto* spacedBox = form.findChild<QWidget*>(QStringLiteral("Cb12"));
    auto* edit = static_cast<QPlainTextEdit*>(field);

    PaintCounter counter;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        widget->installEventFilter(&counter);
    }

    const auto focus = [](QWidget* widget) {
        return [widget] {
            if (!widget->hasFocus()) {
                widget->setFocus(Qt::TabFocusReason);
            }
        };
    };
    // Typing and rubbing out one digit leaves the field as it was: 300.
    const auto caretAtEnd = [field, edit] {
        if (!field->hasFocus()) {
            field->setFocus(Qt::TabFocusReason);
            edit->moveCursor(QTextCursor::End);
        }
    };
    std::vector<Action> actions;
    actions.push_back(
        {"typed digit", caretAtEnd, [field] { keyClick(field, Qt::Key_7, Qt::NoModifier, QStringLiteral("7")); }});
    actions.push_back({"Backspace", caretAtEnd,
                       [field] { keyClick(field, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); }});
    actions.push_back({"box click", [] {}, [clickedBox] { mouseClick(clickedBox); }});
    actions.push_back({"Space on a box", focus(spacedBox),
                       [spacedBox] { keyClick(spacedBox, Qt::Key_Space, {}, QStringLiteral(" ")); }});
    // Up and Down in turn, so that a long run never reaches the limit.
    actions.push_back({"Up", focus(field), [field] { keyClick(field, Qt::Key_Up, Qt::NoModifier, {}); }});
    actions.push_back({"Down", focus(field), [field] { keyClick(field, Qt::Key_Down, Qt::NoModifier, {}); }});
    actions.push_back({"paste of $FFFF",
                       [field, edit] {
                           field->setFocus(Qt::TabFocusReason);
                           edit->selectAll();
                       },
                       [field] { keyClick(field, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")); }});

    QGuiApplication::clipboard()->setText(QStringLiteral("$FFFF"));
    edit->setPlainText(QStringLiteral("300"));
    settle();

    for (int run = 0; run < runs; ++run) {
        for (Action& action : actions) {
            action.prepare();
            settle();
            counter.paints = 0;
            const double cpuStart = threadMicros();
            const Clock::time_point start = Clock::now();
            action.act();
            // The repaint manager's update request is a posted event: deliver
            // it now, which paints the dirty widgets and flushes them.
            QCoreApplication::sendPostedEvents();
            const Clock::time_point end = Clock::now();
            action.cpuMicros.push_back(threadMicros() - cpuStart);
            action.micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            action.unpainted += counter.paints == 0 ? 1 : 0;
        }
    }

    std::printf(
        "| action (%s) | runs | median | p99 | max | processor time, median |\n"
        "|---|---:|---:|---:|---:|---:|\n",
        qPrintable(QGuiApplication::platformName()));
    for (const Action& action : actions) {
        std::printf("| %s | %zu | %.0f µs | %.0f µs | %.0f µs | %.0f µs |\n", action.name, action.micros.size(),
                    median(action.micros), percentile(action.micros, 0.99), maximum(action.micros),
                    median(action.cpuMicros));
        if (action.unpainted > 0) {
            std::fprintf(stderr, "%s: %d runs painted nothing\n", action.name, action.unpainted);
        }
    }
    return 0;
}
