#include <QTest>
#include <QWindow>

#include "form_fixture.h"
#include "platform.h"
#include "ui_test_main.h"
#include "work_area.h"

// Windows knows a window's frame before it shows: the frame itself, not only
// the client area, opens centred on the work area, or with its title bar and
// close button on it where the window does not fit (screens/small_work_area.json).
class WorkAreaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { vorl::ui::sessionStarted(); }
    void frameOpensCentredOrWithItsTitleBarOnTheWorkArea();
};

void WorkAreaTest::frameOpensCentredOrWithItsTitleBarOnTheWorkArea() {
    FormFixture f;
    QWindow* window = f.form->windowHandle();
    const QRect area = window->screen()->availableGeometry();
    QString fault;
    QVERIFY2(QTest::qWaitFor([&] {
                 fault = workAreaFault(window->frameGeometry(), area);
                 return fault.isEmpty();
             }),
             qPrintable(fault));
}

VORL_UI_TEST_MAIN(WorkAreaTest)
#include "tst_work_area.moc"
