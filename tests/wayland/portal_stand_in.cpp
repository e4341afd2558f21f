// A stand-in for the XDG desktop portal's settings, as Debian 12's portal
// (version 1, with Read and ReadAll, without ReadOne) offers them, on the
// session bus the environment names.
//
//   vorl_portal_stand_in [NAMESPACE KEY VALUE]...
//
// A VALUE is "u:NUMBER" (an unsigned 32-bit number, as color-scheme is) or
// "s:TEXT". Once it owns the portal's name it prints "ready". Each line it
// reads, "NAMESPACE KEY VALUE", sets a setting and tells of the change, as the
// portal does; the line "gone" gives the portal's name up, as a portal that
// ends does.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMap>
#include <QSocketNotifier>
#include <cstdio>
#include <optional>

namespace {

using Namespaces = QMap<QString, QVariantMap>;

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

std::optional<QVariant> valueOf(const QString& typed) {
    if (typed.startsWith(QLatin1String("u:"))) {
        bool number = false;
        const uint value = typed.mid(2).toUInt(&number);
        return number ? std::optional(QVariant(value)) : std::nullopt;
    }
    if (typed.startsWith(QLatin1String("s:"))) {
        return QVariant(typed.mid(2));
    }
    return std::nullopt;
}

}  // namespace

class PortalSettings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
    Q_PROPERTY(uint version READ version CONSTANT)

public:
    uint version() const { return 1; }

    void set(const QString& space, const QString& key, const QVariant& value, bool tell) {
        settings_[space].insert(key, value);
        if (tell) {
            emit SettingChanged(space, key, QDBusVariant(value));
        }
    }

public slots:
    // Version 1 wraps the value in a second variant, as Debian 12's portal does.
    QDBusVariant Read(const QString& space, const QString& key) {
        if (!settings_.value(space).contains(key)) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(QVariant::fromValue(QDBusVariant(settings_.value(space).value(key))));
    }

    Namespaces ReadAll(const QStringList& namespaces) {
        Namespaces asked;
        for (auto space = settings_.cbegin(); space != settings_.cend(); ++space) {
            if (namespaces.isEmpty() || namespaces.contains(space.key())) {
                asked.insert(space.key(), space.value());
            }
        }
        return asked;
    }

signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    Namespaces settings_;
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    qDBusRegisterMetaType<Namespaces>();
    PortalSettings settings;
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i + 2 < arguments.size(); i += 3) {
        const std::optional<QVariant> value = valueOf(arguments[i + 2]);
        if (!value) {
            std::fprintf(stderr, "not a value: %s\n", qPrintable(arguments[i + 2]));
            return 2;
        }
        settings.set(arguments[i], arguments[i + 1], *value, false);
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties) ||
        !bus.registerService(kService)) {
        std::fprintf(stderr, "cannot stand in for the portal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // A line at a time, as the test writes them; the end of the input ends it.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    const auto take = [&](const QString& line) {
        if (line == QLatin1String("gone")) {
            bus.unregisterService(kService);
            return;
        }
        const QStringList parts = line.split(QLatin1Char(' '));
        const std::optional<QVariant> value =
            parts.size() >= 3 ? valueOf(parts.mid(2).join(QLatin1Char(' '))) : std::nullopt;
        if (value) {
            settings.set(parts[0], parts[1], *value, true);
        }
    };
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[512];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, count);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            take(QString::fromUtf8(pending.left(end)));
            pending.remove(0, end + 1);
        }
    });
    return QCoreApplication::exec();
}

#include "portal_stand_in.moc"
