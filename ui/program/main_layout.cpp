// The window's layout: its controls as a table, and the constructor that
// creates, places, captions and wires them from it.
#include <QPoint>
#include <QSize>
#include <functional>
#include <string_view>
#include <vector>

#include "assistive_description.h"
#include "fonts.h"
#include "glyphs.h"
#include "main.h"
#include "main_window.h"

namespace {

constexpr const char* kWindow = "MainForm";

// The member of TMainForm that a row fills; the member's type is the class
// of control the row creates.
struct Member {
    template <class Control>
    Member(Control*& member)
        : create([&member](QWidget* parent) -> QWidget* {
              member = new Control(parent);
              return member;
          }) {}

    std::function<QWidget*(QWidget* parent)> create;
};

struct ControlRow {
    Member member;
    const char* name;    // the Qt object name, spelled as the member
    const char* parent;  // an earlier row's name, or "MainForm" for the window itself
    QPoint place;        // left and top within the parent's client area
    QSize size;          // empty: the control sizes itself to its caption
    std::string_view caption;
};

// Adding a control, a caption say, takes:
// - a free place: within its parent, and clear of every other control there.
//   The one overlap the design draws is a bank's boxes over the top of its
//   picture; tests/ui/tst_window.cpp (eachControlHasAPlaceOfItsOwn) fails on
//   any other, as the window draws it, with the fonts it has;
// - a name as the form designer gives one: the class without its T and the
//   lowest number that no row of that class below has yet;
// - a member of that name in TMainForm (main.h), among the members of the
//   controls it stands with: after Label3 for a control on the window itself,
//   after the last member of its bank for one inside a bank;
// - a row here, in the order the Tab key should visit it;
// - its place once more in the tests' own statement of the window's geometry
//   (a name in tests/support/window_geometry.h, its number in
//   window_geometry.cpp), and a row in the table of tests/ui/tst_window.cpp
//   (controlsStandWhereTheLayoutPutsThem) that compares the two. The place is
//   written twice on purpose: the test holds the table to what was meant, so
//   it must not read the table;
// - for a control placed on the window itself, its name in the list of the
//   window's children as assistive tools meet them, in row order, in
//   tests/ui/tst_accessibility.cpp (controlsAreNamedAndDescribed). Inside a
//   bank they meet only its switches and its picture (bank_accessible.cpp);
// - a line in the README's Names list saying what the name stands for;
// - a new picture of the window: scripts/screenshot writes docs/window.png.
//
// Every number in a row is used: place for all, size for the controls of
// fixed size. Rows are in creation order, so a later row lies on top of an
// earlier one where they overlap (the boxes over the top of their display),
// and the Tab key visits the controls that take the focus in row order.
std::vector<ControlRow> controlsOf(TMainForm& form) {
    const char* const window = kWindow;
    const std::string_view noCaption;
    const std::string_view designPicture = vorl::kDesignDisplayCaption;
    const QSize sizesItself;
    const QSize box(17, 17);
    return {
        // clang-format off
        // member        name         parent       place       size           caption
        {form.Label3,    "Label3",    window,      {24, 32},   sizesItself,   "Address:"},
        {form.EdtValue,  "EdtValue",  window,      {72, 24},   {73, 22},      noCaption},
        {form.GroupBox1, "GroupBox1", window,      {16, 64},   {305, 113},    "Config1:"},
        {form.LbDisp1,   "LbDisp1",   "GroupBox1", {31, 25},   sizesItself,   designPicture},
        {form.Label2,    "Label2",    "GroupBox1", {16, 26},   sizesItself,   "1"},
        {form.Label4,    "Label4",    "GroupBox1", {280, 26},  sizesItself,   "2"},
        {form.Cb1,       "Cb1",       "GroupBox1", {33, 24},   box,           noCaption},
        {form.Cb2,       "Cb2",       "GroupBox1", {65, 24},   box,           noCaption},
        {form.Cb3,       "Cb3",       "GroupBox1", {96, 24},   box,           noCaption},
        {form.Cb4,       "Cb4",       "GroupBox1", {128, 24},  box,           noCaption},
        {form.Cb5,       "Cb5",       "GroupBox1", {160, 24},  box,           noCaption},
        {form.Cb6,       "Cb6",       "GroupBox1", {192, 24},  box,           noCaption},
        {form.Cb7,       "Cb7",       "GroupBox1", {224, 24},  box,           noCaption},
        {form.Cb8,       "Cb8",       "GroupBox1", {256, 24},  box,           noCaption},
        {form.GroupBox2, "GroupBox2", window,      {336, 64},  {305, 113},    "Config2:"},
        {form.LbDisp2,   "LbDisp2",   "GroupBox2", {31, 25},   sizesItself,   designPicture},
        {form.Label6,    "Label6",    "GroupBox2", {16, 26},   sizesItself,   "1"},
        {form.Label7,    "Label7",    "GroupBox2", {280, 26},  sizesItself,   "2"},
        {form.Cb9,       "Cb9",       "GroupBox2", {33, 24},   box,           noCaption},
        {form.Cb10,      "Cb10",      "GroupBox2", {65, 24},   box,           noCaption},
        {form.Cb11,      "Cb11",      "GroupBox2", {96, 24},   box,           noCaption},
        {form.Cb12,      "Cb12",      "GroupBox2", {128, 24},  box,           noCaption},
        {form.Cb13,      "Cb13",      "GroupBox2", {160, 24},  box,           noCaption},
        {form.Cb14,      "Cb14",      "GroupBox2", {192, 24},  box,           noCaption},
        {form.Cb15,      "Cb15",      "GroupBox2", {224, 24},  box,           noCaption},
        {form.Cb16,      "Cb16",      "GroupBox2", {256, 24},  box,           noCaption},
        // clang-format on
    };
}

void setCaption(QWidget* control, std::string_view caption) {
    const QString text = QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    if (auto* label = dynamic_cast<TLabel*>(control)) {
        label->setCaption(text);
    } else if (auto* frame = dynamic_cast<TGroupBox*>(control)) {
        frame->setCaption(text);
    }
}

QWidget* createControl(TMainForm& form, const ControlRow& row) {
    QWidget* parent =
        std::string_view(row.parent) == kWindow ? &form : form.findChild<QWidget*>(QLatin1String(row.parent));
    QWidget* control = row.member.create(parent);
    control->setObjectName(QLatin1String(row.name));
    control->move(row.place);
    if (!row.size.isEmpty()) {
        control->resize(row.size);
    }
    setCaption(control, row.caption);
    return control;
}

void wireHandlers(TMainForm& form) {
    QObject::connect(form.EdtValue, &TSpinEdit::OnChange, &form, [&form] { form.EdtValueChange(form.EdtValue); });
    for (TCheckBox* box : boxesOf(form)) {
        QObject::connect(box, &TCheckBox::OnClick, &form, [&form, box] { form.Cb1Click(box); });
    }
}

void chainTabOrder(const std::vector<QWidget*>& controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (control->focusPolicy() == Qt::NoFocus) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

}  // namespace

QSize mainFormClientSize() {
    return {658, 193};
}

TMainForm::TMainForm(QWidget* parent) : TForm(parent) {
    setObjectName(QLatin1String(kWindow));
    // The window is a row of bits as the device's switches stand, bit 0 on
    // the left of Config1: it reads left to right in every language, whatever
    // direction Qt takes from the user's language. Its menus still follow
    // the language, as they are windows of their own.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(QStringLiteral("Vorl"));
    const QSize client = mainFormClientSize();
    setClientSize(client.width(), client.height());
    setFont(vorl::ui::windowFont());

    std::vector<QWidget*> created;
    for (const ControlRow& row : controlsOf(*this)) {
        created.push_back(createControl(*this, row));
    }
    chainTabOrder(created);
    wireHandlers(*this);
    describeForAssistiveTools({this, EdtValue, Label3->text(), boxesOf(*this)});
}
