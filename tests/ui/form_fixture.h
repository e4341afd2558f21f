#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "address_oracle.h"
#include "field_beep.h"
#include "main_window.h"

// The window as a user meets it: its controls by name, through the Qt classes
// they are, so that a test rebuilds when the window's class changes only if it
// uses that class itself.

// The field's limit as the tests state it, for comparing with field texts.
inline const QString kLimitText = QString::fromStdString(vorl::oracle::kLimitText);

// What a bank's picture shows for a pattern, as the tests' oracle states it.
inline QString pictureOf(int bank, std::uint16_t pattern) {
    return QString::fromStdString(vorl::oracle::bankPicture(bank, pattern));
}

// Counts the field's beeps instead of sounding them. A stand-in for a missing
// field has failed the test already.
struct BeepCounter {
    explicit BeepCounter(QWidget* field) {
        replaceFieldBeep(field, [this] { ++beeps; });
    }
    int beeps = 0;
};

// A shown, active main window, and ways to read what it shows.
struct FormFixture {
    // A failed check here would only leave the constructor, and the test
    // would go on with a window that never came up: end the run instead.
    FormFixture() : form(createMainForm()) {
        form->show();
        form->activateWindow();
        // Not qWaitForWindowActive: under Wayland the compositor, not the
        // client, activates windows, and Qt says it cannot.
        if (!QTest::qWaitFor([this] { return form->isActiveWindow(); })) {
            qFatal("the main window did not become active");
        }
    }

    // A missing control fails the test function that asks for it, and the
    // run goes on with the next one. The function itself goes on with a
    // stand-in that no window shows, so that it needs no check of its own.
    template <class Widget = QWidget>
    Widget* control(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (widget == nullptr) {
            QTest::qFail(qPrintable(QStringLiteral("the window has no %1 named %2")
                                        .arg(QLatin1String(Widget::staticMetaObject.className()), QLatin1String(name))),
                         __FILE__, __LINE__);
            widget = new Widget(standIns.get());
        }
        return widget;
    }
    QCheckBox* box(int n) const { return control<QCheckBox>(("Cb" + std::to_string(n)).c_str()); }
    QPlainTextEdit* field() const { return control<QPlainTextEdit>("EdtValue"); }
    QString fieldText() const { return field()->toPlainText(); }
    QString display(int bank) const { return control<QLabel>(bank == 1 ? "LbDisp1" : "LbDisp2")->text(); }

    std::vector<int> tickedBoxes() const {
        std::vector<int> ticked;
        for (int n = 1; n <= 16; ++n) {
            if (box(n)->isChecked()) {
                ticked.push_back(n);
            }
        }
        return ticked;
    }

    // Replaces the field's text as a user's select-all and typing would.
    void typeIntoField(const QString& text) const {
        field()->setFocus(Qt::TabFocusReason);
        field()->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field(), Qt::Key_Delete);
        } else {
            QTest::keyClicks(field(), text);
        }
    }

    std::unique_ptr<TForm> form;
    std::unique_ptr<QWidget> standIns = std::make_unique<QWidget>();
};
