#include "portal_settings.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QMap>

namespace vorl::ui {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");

QString keyOf(const QString& space, const QString& key) {
    return space + QLatin1Char(' ') + key;
}

}  // namespace

PortalSettings::PortalSettings(const QStringList& namespaces, QObject* parent)
    : QObject(parent), namespaces_(namespaces) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    // Heard from whoever sends it: naming the portal would have Qt ask the bus
    // who owns that name, and wait for the answer. Qt matches the signal's
    // arguments to the slot's only through types it has registered.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(QString(), kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(takeChange(QString, QString, QDBusVariant)));
    // ReadAll, which every version of the portal has, answers for all the
    // namespaces at once.
    QDBusMessage readAll = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    readAll << namespaces_;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(readAll), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &PortalSettings::takeAnswer);
}

QVariant PortalSettings::value(const QString& space, const QString& key) const {
    return values_.value(keyOf(space, key));
}

void PortalSettings::takeAnswer(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    const QDBusMessage answer = call->reply();
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) {
        return;
    }
    QMap<QString, QVariantMap> spaces;
    answer.arguments().front().value<QDBusArgument>() >> spaces;
    for (auto space = spaces.cbegin(); space != spaces.cend(); ++space) {
        for (auto setting = space->cbegin(); setting != space->cend(); ++setting) {
            values_.insert(keyOf(space.key(), setting.key()), setting.value());
        }
    }
    emit changed();
}

void PortalSettings::takeChange(const QString& space, const QString& key, const QDBusVariant& value) {
    if (!namespaces_.contains(space)) {
        return;
    }
    values_.insert(keyOf(space, key), value.variant());
    emit changed();
}

}  // namespace vorl::ui
