#pragma once

#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QDBusPendingCallWatcher;

namespace vorl::ui {

// The desktop's settings in the namespaces asked for, as the XDG desktop
// portal offers them on the session bus (org.freedesktop.portal.Settings):
// the standard ones (org.freedesktop.appearance) and those of the desktop
// itself, such as GNOME's org.gnome.desktop.wm.preferences.
//
// They are asked for at once and taken whenever the answer comes, so that a
// portal that is slow to start, or absent, costs the start nothing; then
// followed as they change. A portal that is not there, or that offers none of
// them, leaves every value null, as before the answer.
class PortalSettings : public QObject {
    Q_OBJECT

public:
    PortalSettings(const QStringList& namespaces, QObject* parent);

    // Null until the portal has told it, and where the portal does not offer it.
    QVariant value(const QString& space, const QString& key) const;

signals:
    // The portal answered, or told of a change in one of the namespaces.
    void changed();

private slots:
    // Named by its signature, the only way the bus's signals are taken.
    void takeChange(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void takeAnswer(QDBusPendingCallWatcher* call);

    QStringList namespaces_;
    QHash<QString, QVariant> values_;
};

}  // namespace vorl::ui
