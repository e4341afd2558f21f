/*
 * Moves and clicks a pointer in mutter by D-Bus calls on a remote-desktop session. The constructor
 * creates the session, starts it and pushes the pointer into the corner, which makes the default
 * position_ of (0, 0) true. Later moves are sent as differences from position_, so that value must
 * change only with a move that was answered.
 */
#include "mutter_pointer.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>

namespace {

const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
const QString kSessionInterface = QStringLiteral("org.gnome.Mutter.RemoteDesktop.Session");
// Far past any monitor's size.
constexpr int kPin = 100000;
// The compositor handles each step in a turn of its own, and the client
// answers in between.
constexpr int kStepMillis = 50;

}  // namespace

MutterPointer::MutterPointer(const QString& busAddress)
    : bus_(QDBusConnection::connectToBus(busAddress, QStringLiteral("vorl-mutter-pointer"))) {
    // The session lasts as long as this connection.
    const QDBusMessage created = bus_.call(QDBusMessage::createMethodCall(
        kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService, QStringLiteral("CreateSession")));
    // Without a session path, ready_ stays false and the destructor sends no Stop.
    if (created.type() != QDBusMessage::ReplyMessage || created.arguments().isEmpty()) {
        return;
    }
    session_ = created.arguments().front().value<QDBusObjectPath>().path();
    ready_ = call(QStringLiteral("Start"), {}) &&
             call(QStringLiteral("NotifyPointerMotionRelative"), {double(-kPin), double(-kPin)});
}

MutterPointer::~MutterPointer() {
    if (!session_.isEmpty()) {
        call(QStringLiteral("Stop"), {});
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("vorl-mutter-pointer"));
}

// Waits after a failed call too; true means only that the service replied without an error.
bool MutterPointer::call(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, session_, kSessionInterface, method);
    message.setArguments(arguments);
    const bool answered = bus_.call(message).type() == QDBusMessage::ReplyMessage;
    QTest::qWait(kStepMillis);
    return answered;
}

// From (10, 20) to (50, 15) the step sent is (40, -5). The target has to lie on the monitor, or
// the pointer stops at the edge while position_ goes past it.
bool MutterPointer::moveTo(const QPoint& to) {
    const QPoint step = to - position_;
    if (!call(QStringLiteral("NotifyPointerMotionRelative"), {double(step.x()), double(step.y())})) {
        return false;
    }
    position_ = to;
    return true;
}

bool MutterPointer::press(int button) {
    return call(QStringLiteral("NotifyPointerButton"), {button, true});
}

bool MutterPointer::release(int button) {
    return call(QStringLiteral("NotifyPointerButton"), {button, false});
}
