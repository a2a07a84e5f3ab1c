// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A test-only Qt input plugin: the game's input device under a compositor that has none.
// Loaded with QT_QPA_GENERIC_PLUGINS=vbe2einput; reads one command a line from the FIFO
// named by VB_E2E_COMMANDS and answers each on the FIFO named by VB_E2E_REPLIES:
//   windows                 one "NAME WxH TITLE" line per visible top-level window, then "end"
//   click NAME X Y          a left click at X,Y (logical pixels) in the window NAME
//   key NAME KEY            a key (as QKeySequence spells it: Escape, Left, A) typed there
// Clicks and keys answer "ok" before they are delivered: a click may start a countdown that
// returns only when it is over.
#include <QApplication>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <fcntl.h>
#include <unistd.h>

namespace {

class Hook : public QObject {
public:
    Hook(const QByteArray& commands, const QByteArray& replies)
    {
        // Read and write ends both open here: neither open blocks, and the pipes never see
        // an end of file when the script closes and reopens its side.
        in_ = ::open(commands.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        out_ = ::open(replies.constData(), O_RDWR | O_CLOEXEC);
        if (in_ < 0 || out_ < 0) {
            qWarning("vbe2einput: cannot open %s and %s", commands.constData(),
                     replies.constData());
            return;
        }
        auto* notifier = new QSocketNotifier(in_, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { readCommands(); });
    }
    ~Hook() override
    {
        for (int fd : {in_, out_})
            if (fd >= 0)
                ::close(fd);
    }

private:
    void readCommands()
    {
        char chunk[512];
        ssize_t n;
        while ((n = ::read(in_, chunk, sizeof chunk)) > 0)
            pending_.append(chunk, n);
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending_.left(end)).trimmed();
            pending_.remove(0, end + 1);
            if (!line.isEmpty())
                run(line.split(' ', Qt::SkipEmptyParts));
        }
    }

    void reply(const QString& text)
    {
        const QByteArray bytes = text.toUtf8() + '\n';
        if (::write(out_, bytes.constData(), size_t(bytes.size())) != bytes.size())
            qWarning("vbe2einput: reply lost");
    }

    static QWidget* visibleWindow(const QString& name)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == name)
                return w;
        return nullptr;
    }

    void run(const QStringList& words)
    {
        const QString verb = words.value(0);
        if (verb == QLatin1String("windows")) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    reply(
                        QStringLiteral("%1 %2x%3 %4")
                            .arg(w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(w->windowTitle()));
            reply(QStringLiteral("end"));
            return;
        }
        QWidget* target = visibleWindow(words.value(1));
        QWindow* window = target ? target->windowHandle() : nullptr;
        if (!window) {
            reply(QStringLiteral("error: no visible window %1").arg(words.value(1)));
            return;
        }
        if (verb == QLatin1String("click") && words.size() == 4) {
            const QPoint at(words[2].toInt(), words[3].toInt());
            reply(QStringLiteral("ok"));
            QTimer::singleShot(0, window, [window, at] {
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
            });
        } else if (verb == QLatin1String("key") && words.size() == 3) {
            const QKeySequence key = QKeySequence::fromString(words[2]);
            if (key.isEmpty()) {
                reply(QStringLiteral("error: no key %1").arg(words[2]));
                return;
            }
            reply(QStringLiteral("ok"));
            QTimer::singleShot(0, window, [window, k = key[0]] {
                QTest::keyClick(window, k.key(), k.keyboardModifiers());
            });
        } else {
            reply(QStringLiteral("error: cannot read '%1'").arg(words.join(' ')));
        }
    }

    int in_ = -1, out_ = -1;
    QByteArray pending_;
};

} // namespace

class InputHookPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "input_hook.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        if (key.compare(QLatin1String("vbe2einput"), Qt::CaseInsensitive) != 0)
            return nullptr;
        return new Hook(qgetenv("VB_E2E_COMMANDS"), qgetenv("VB_E2E_REPLIES"));
    }
};

#include "InputHook.moc"
