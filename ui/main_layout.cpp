/*
 * Turns a constant table of controls into the live window. buildMainForm sets up the form itself,
 * then walks kControls once: each row's widget is created, stored in its form member and connected
 * to its handler, and its place in the tab order is collected. The tab chain and the accessible
 * names come after the walk, since both need the controls to exist. A group box's row must stand
 * before the rows that name it as parent, because the parent is read from the form member which
 * that earlier row filled.
 */
#include "main_layout.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bit_table.h"
#include "fonts.h"
#include "glyphs.h"
#include "main.h"

namespace {

using Control =
    std::variant<TSpinEdit * TMainForm::*, TLabel * TMainForm::*, TGroupBox * TMainForm::*, TCheckBox * TMainForm::*>;
using Event = std::variant<std::monostate, decltype(&TSpinEdit::OnChange), decltype(&TCheckBox::OnClick)>;
using Handler = void (TMainForm::*)(QObject*);

// A row with this value is left out of the tab chain.
constexpr int kNoTabStop = -1;
constexpr std::string_view kNoCaption;
constexpr std::string_view kDisplayCaption = vorl::kDesignDisplayCaption;

// Display gives a label the large bold font and character cells of fixed width; on a control that
// is not a TLabel it has no effect.
enum class Face { Window, Display };

// Pointers to members let the table name the form's fields before a form exists. The type held in
// `control` also decides which widget class createControl makes.
struct ControlRow {
    Control control;
    const char* name;
    TGroupBox* TMainForm::*parent;  // null: the window itself
    QRect bounds;                   // within the parent
    std::string_view caption;
    int tabOrder;  // within the parent
    Face face;
    // Must be a signal of the control's own class, since wire() casts the widget to the class the
    // signal belongs to. Left empty, nothing is connected.
    Event event;
    // Called without a null check, so it must be set wherever `event` is.
    Handler handler;
};

struct FormRow {
    const char* caption;
    QSize clientSize;
};

// The right box ends at 336 + 305 = 641 and both end at 64 + 113 = 177, which leaves 17 pixels at
// the right and 16 at the bottom.
const FormRow kForm{"Vorl", {658, 193}};

// In creation order: later controls lie on top, so the boxes stand over the
// top of the displays they share a frame with.
const ControlRow kControls[] = {
    // clang-format off
    {&TMainForm::Label3,    "Label3",    nullptr,              {24, 32, 41, 13},    "Address:",      kNoTabStop, Face::Window,  {}, nullptr},
    {&TMainForm::EdtValue,  "EdtValue",  nullptr,              {72, 24, 73, 22},    kNoCaption,      0,          Face::Window,  &TSpinEdit::OnChange, &TMainForm::EdtValueChange},
    {&TMainForm::GroupBox1, "GroupBox1", nullptr,              {16, 64, 305, 113},  "Config1:",      1,          Face::Window,  {}, nullptr},
    {&TMainForm::LbDisp1,   "LbDisp1",   &TMainForm::GroupBox1, {31, 25, 241, 80},  kDisplayCaption, kNoTabStop, Face::Display, {}, nullptr},
    {&TMainForm::Label2,    "Label2",    &TMainForm::GroupBox1, {16, 26, 6, 13},    "1",             kNoTabStop, Face::Window,  {}, nullptr},
    {&TMainForm::Label4,    "Label4",    &TMainForm::GroupBox1, {280, 26, 6, 13},   "2",             kNoTabStop, Face::Window,  {}, nullptr},
    {&TMainForm::Cb1,       "Cb1",       &TMainForm::GroupBox1, {33, 24, 17, 17},   kNoCaption,      0,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb2,       "Cb2",       &TMainForm::GroupBox1, {65, 24, 17, 17},   kNoCaption,      1,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb3,       "Cb3",       &TMainForm::GroupBox1, {96, 24, 17, 17},   kNoCaption,      2,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb4,       "Cb4",       &TMainForm::GroupBox1, {128, 24, 17, 17},  kNoCaption,      3,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb5,       "Cb5",       &TMainForm::GroupBox1, {160, 24, 17, 17},  kNoCaption,      4,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb6,       "Cb6",       &TMainForm::GroupBox1, {192, 24, 17, 17},  kNoCaption,      5,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb7,       "Cb7",       &TMainForm::GroupBox1, {224, 24, 17, 17},  kNoCaption,      6,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb8,       "Cb8",       &TMainForm::GroupBox1, {256, 24, 17, 17},  kNoCaption,      7,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::GroupBox2, "GroupBox2", nullptr,              {336, 64, 305, 113}, "Config2:",      2,          Face::Window,  {}, nullptr},
    {&TMainForm::LbDisp2,   "LbDisp2",   &TMainForm::GroupBox2, {31, 25, 241, 80},  kDisplayCaption, kNoTabStop, Face::Display, {}, nullptr},
    {&TMainForm::Label6,    "Label6",    &TMainForm::GroupBox2, {16, 26, 6, 13},    "1",             kNoTabStop, Face::Window,  {}, nullptr},
    {&TMainForm::Label7,    "Label7",    &TMainForm::GroupBox2, {280, 26, 6, 13},   "2",             kNoTabStop, Face::Window,  {}, nullptr},
    {&TMainForm::Cb9,       "Cb9",       &TMainForm::GroupBox2, {33, 24, 17, 17},   kNoCaption,      0,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb10,      "Cb10",      &TMainForm::GroupBox2, {65, 24, 17, 17},   kNoCaption,      1,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb11,      "Cb11",      &TMainForm::GroupBox2, {96, 24, 17, 17},   kNoCaption,      2,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb12,      "Cb12",      &TMainForm::GroupBox2, {128, 24, 17, 17},  kNoCaption,      3,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb13,      "Cb13",      &TMainForm::GroupBox2, {160, 24, 17, 17},  kNoCaption,      4,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb14,      "Cb14",      &TMainForm::GroupBox2, {192, 24, 17, 17},  kNoCaption,      5,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb15,      "Cb15",      &TMainForm::GroupBox2, {224, 24, 17, 17},  kNoCaption,      6,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    {&TMainForm::Cb16,      "Cb16",      &TMainForm::GroupBox2, {256, 24, 17, 17},  kNoCaption,      7,          Face::Window,  &TCheckBox::OnClick, &TMainForm::Cb1Click},
    // clang-format on
};

// Joins several lambdas into one visitor, so that std::visit picks the one matching the type the
// variant holds.
template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

// The lambda is instantiated once for each pointer type in Control, and the widget class is read
// off the member's type, so a new kind of control needs only a new alternative there.
QWidget* createControl(TMainForm& form, const ControlRow& row) {
    QWidget* parent = row.parent != nullptr ? static_cast<QWidget*>(form.*row.parent) : &form;
    return std::visit(
        [&](auto member) -> QWidget* {
            using Widget = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
            // The Qt parent owns the widget and deletes it; the form's member is a plain pointer
            // beside that.
            auto* widget = new Widget(parent);
            form.*member = widget;
            widget->setObjectName(QString::fromLatin1(row.name));
            widget->setGeometry(row.bounds);
            // Compiled for TLabel alone, so the other classes need no setCharacterCell.
            if constexpr (std::is_same_v<Widget, TLabel>) {
                if (row.face == Face::Display) {
                    widget->setFont(vorl::ui::displayFont());
                    widget->setCharacterCell(vorl::ui::kDisplayCellWidth);
                }
            }
            // A class without setCaption still compiles, and its row's caption is then ignored.
            if constexpr (requires { widget->setCaption(QString()); }) {
                widget->setCaption(QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())));
            }
            return widget;
        },
        row.control);
}

void wire(TMainForm& form, QWidget* widget, const ControlRow& row) {
    std::visit(Overloaded{[](std::monostate) {},
                          [&](auto signal) {
                              using Sender = typename QtPrivate::FunctionPointer<decltype(signal)>::Object;
                              // The variant has forgotten the widget's class; the signal's type
                              // gives it back. The cast is unchecked and relies on the row pairing
                              // control and event correctly.
                              auto* sender = static_cast<Sender*>(widget);
                              const Handler handler = row.handler;
                              // With the form as context, Qt drops the connection when the form is
                              // destroyed, so the captured reference is not used after that. The
                              // handler is given the sender, which lets all sixteen boxes share
                              // Cb1Click.
                              QObject::connect(sender, signal, &form,
                                               [&form, sender, handler] { (form.*handler)(sender); });
                          }},
               row.event);
}

// Tab order is given per parent, as the layout states it; the window's chain
// runs through the parents in their own order.
void chainTabOrder(std::vector<std::pair<std::pair<int, int>, QWidget*>> stops) {
    // Keys compare by their first number, then their second: EdtValue {0, -1}, Cb1 {1, 0}, Cb8 {1,
    // 7}, Cb9 {2, 0}. The widget pointers take no part.
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Starting at 1 links each stop to the one before it; with no stops or a single one, nothing
    // is done.
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    }
}

// A row knows its parent only as a form member, so the parent's own order is looked up in the
// table by that member: GroupBox2 gives 2.
int tabOrderOf(TGroupBox* TMainForm::*member) {
    for (const ControlRow& row : kControls) {
        if (const auto* control = std::get_if<TGroupBox * TMainForm::*>(&row.control); control && *control == member) {
            return row.tabOrder;
        }
    }
    return kNoTabStop;
}

// The boxes have no caption, yet assistive tools must still say which switch
// and which bit each one is; the field is named by the label beside it.
void describeForAssistiveTools(TMainForm& form) {
    form.Label3->setBuddy(form.EdtValue);
    const auto boxes = boxesOf(form);
    for (const vorl::BitSlot& slot : vorl::kBitTable) {
        // The table numbers boxes from 1, while the list is indexed from 0.
        TCheckBox* box = boxes.at(static_cast<std::size_t>(slot.box - 1));
        box->setAccessibleName(QStringLiteral("Switch %1").arg(slot.position));
        box->setAccessibleDescription(QStringLiteral("Bit %1").arg(slot.bit));
    }
}

}  // namespace

void buildMainForm(TMainForm& form) {
    form.setObjectName(QStringLiteral("MainForm"));
    form.setWindowTitle(QString::fromLatin1(kForm.caption));
    form.setClientSize(kForm.clientSize.width(), kForm.clientSize.height());
    // Controls with no font of their own inherit this one; the display labels set theirs in
    // createControl.
    form.setFont(vorl::ui::windowFont());

    std::vector<std::pair<std::pair<int, int>, QWidget*>> tabStops;
    for (const ControlRow& row : kControls) {
        QWidget* widget = createControl(form, row);
        wire(form, widget, row);
        // A widget that takes no focus is skipped even if its row has an order. A group box's
        // order still counts for its children, through tabOrderOf.
        if (row.tabOrder != kNoTabStop && widget->focusPolicy() != Qt::NoFocus) {
            // The first number is the place among the window's direct children, the second the
            // place inside a group. The -1 sorts a group box ahead of its own children: GroupBox1
            // has {1, -1} and Cb1 {1, 0}.
            const auto key =
                row.parent == nullptr ? std::pair{row.tabOrder, -1} : std::pair{tabOrderOf(row.parent), row.tabOrder};
            tabStops.emplace_back(key, widget);
        }
    }
    chainTabOrder(std::move(tabStops));
    describeForAssistiveTools(form);
}
