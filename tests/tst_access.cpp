// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "access/Announcer.h"
#include "game/Module1.h"
#include "options/Options.h"
#include "platform/FormAccessible.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Shape.h"
#include "screens/Forms.h"
#include "screens/PingBopple.h"
#include "screens/WinForm.h"
#include "support/GameFixture.h"

#include <QAccessible>
#include <QTest>
#include <typeinfo>

namespace {

// One announcement as a screen reader gets it: a notification that shows, on a window.
struct Heard {
    std::int64_t at;
    QString window; // the class of the window it shows on
    QString text;
};

// The announcement as the notice's window shows it to a reader: a notification among its
// children.
Heard hear(std::int64_t now, const platform::Notice& notice)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(notice.form());
    QString text = QStringLiteral("(not in the tree)");
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->role() == QAccessible::Notification && !child->state().invisible)
            text = child->text(QAccessible::Name);
    }
    return {now, typeid(*notice.form()).name(), text};
}

QString said(const std::vector<Heard>& all, std::int64_t from)
{
    QStringList lines;
    for (const Heard& h : all)
        if (h.at >= from)
            lines << QStringLiteral("%1 %2").arg(h.at - from).arg(h.text);
    return lines.join(QLatin1String(" | "));
}

// The names of a window's accessible children, each after its role.
QStringList tree(QObject* window)
{
    QStringList all;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        QString role;
        switch (child->role()) {
        case QAccessible::Button:
            role = QStringLiteral("button");
            break;
        case QAccessible::StaticText:
            role = QStringLiteral("text");
            break;
        case QAccessible::Graphic:
            role = QStringLiteral("picture");
            break;
        case QAccessible::Notification:
            role = QStringLiteral("notification");
            break;
        default:
            role = QString::number(child->role());
        }
        all << role + QLatin1Char(' ') + child->text(QAccessible::Name);
    }
    return all;
}

// Every interface under a window, the window first, as "role: name"; each one a reader
// could not name is listed under `unnamed`.
void walk(QAccessibleInterface* iface, QStringList& buttons, QStringList& unnamed)
{
    const QString name = iface->text(QAccessible::Name);
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::Button || role == QAccessible::PushButton)
        buttons << name;
    // Text that is empty says nothing and is skipped by readers; everything else needs a name.
    if (name.trimmed().isEmpty() && role != QAccessible::StaticText)
        unnamed << QStringLiteral("role %1 (%2)")
                       .arg(int(role), 0, 16)
                       .arg(iface->object() ? iface->object()->metaObject()->className() : "light");
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i); child && !child->state().invisible)
            walk(child, buttons, unnamed);
}

// A window of its own for the tree's cases: no game behind it.
class Board : public platform::Form {
public:
    Board()
        : Form({QStringLiteral("Board"), 0, 0, 3000, 3000, Qt::white})
    {
        caption.move(0, 0, 1500, 300);
        caption.setCaption(QStringLiteral("  Ready  "));
        addControl(caption);
        score.move(0, 300, 1500, 300);
        score.setCaption(QStringLiteral("4"));
        score.setAccessibleName(QStringLiteral("Score: %1"));
        addControl(score);
        blank.move(0, 600, 1500, 300);
        addControl(blank);
        hidden.move(0, 900, 1500, 300);
        hidden.setCaption(QStringLiteral("Hidden"));
        hidden.setVisible(false);
        addControl(hidden);
        ball.move(1500, 0, 300, 300);
        addControl(ball);
        picture.move(1500, 1500, 1500, 1500);
        picture.setAccessibleName(QStringLiteral("Start"));
        picture.onClick = [this] { ++clicks; };
        addControl(picture);
    }

    platform::Label caption, score, blank, hidden;
    platform::Shape ball;
    platform::Image picture;
    int clicks = 0;
};

} // namespace

// What a screen reader finds in the windows and hears during a game.
class TestAccess : public QObject {
    Q_OBJECT

    std::unique_ptr<GameFixture> fx;
    std::unique_ptr<a11y::Announcer> announcer;
    std::vector<Heard> all;

    void listen()
    {
        announcer = std::make_unique<a11y::Announcer>();
        announcer->onAnnounce = [this](const platform::Notice& notice) {
            all.push_back(hear(fx->clock().now(), notice));
        };
    }

private slots:
    void init()
    {
        fx = std::make_unique<GameFixture>();
        all.clear();
    }

    void cleanup()
    {
        announcer.reset();
        fx.reset();
    }

    // Labels with words and the controls the window names, in drawing order after the
    // widgets; blank, hidden and unnamed ones are left out.
    void treeListsLightControls()
    {
        Board board;
        QCOMPARE(tree(&board), (QStringList{"text Ready", "text Score: 4", "button Start"}));
        // Read when asked: no event told the reader of the new score.
        board.score.setCaption(QStringLiteral("5"));
        board.hidden.setVisible(true);
        QCOMPARE(tree(&board),
                 (QStringList{"text Ready", "text Score: 5", "text Hidden", "button Start"}));
        QAccessibleInterface* score = QAccessible::queryAccessibleInterface(&board)->child(1);
        QVERIFY(score->textInterface());
        QCOMPARE(score->textInterface()->text(0, -1), QStringLiteral("Score: 5"));
        QCOMPARE(score->parent()->object(), &board);
        QCOMPARE(QAccessible::queryAccessibleInterface(&board)->indexOfChild(score), 1);
    }

    // Every window has a name, and every control in it a name a reader can say.
    void everyControlNamed_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("start screen")
            << "StartingScreen"
            << "Vurod Bopple"
            << QStringList{"Play", "Quit", "How to Play", "About", "Options", "Network",
                           "Open Replay..."};
        QTest::newRow("mode select")
            << "MainScreen"
            << "Vurod Bopple" << QStringList{"Custom Rules", "Exit",         "Classic Bopple",
                                             "Vurod Bopple", "Party Bopple", "Bounce Bopple"};
        QTest::newRow("custom rules") << "Form1"
                                      << "Custom Rules" << QStringList{"OK", "Cancel"};
        QTest::newRow("playfield") << "PingBopple"
                                   << "Vurod Bopple" << QStringList{};
        QTest::newRow("result") << "WinForm"
                                << "Vurod Bopple" << QStringList{"Play Again!", "Exit", "Watch Replay"};
        QTest::newRow("instructions") << "HowToPlay"
                                      << "Instructions" << QStringList{"Back"};
        QTest::newRow("about") << "About"
                               << "About Vurod Bopple" << QStringList{};
        QTest::newRow("options") << "Options"
                                 << "Options" << QStringList();
    }
    void everyControlNamed()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QStringList, buttons);
        platform::Form* form = nullptr;
        if (window == "Options") {
            form = &options::window();
            form->Show();
        } else {
            form = &fx->openWindow(window);
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QStringList found, unnamed;
        walk(iface, found, unnamed);
        QCOMPARE(unnamed, QStringList());
        if (window != "Options") // its buttons are the keys' names, the player's own
            QCOMPARE(found, buttons);
    }

    // A reader presses a picture as a click would, once control is back in the event loop.
    void pictureIsPressed()
    {
        Board board;
        QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(&board)->child(2);
        QVERIFY(picture->actionInterface());
        picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(board.clicks, 0);
        QCoreApplication::processEvents();
        QCOMPARE(board.clicks, 1);
    }

    // An interface goes with its control, or with its window: none is left behind.
    void interfaceGoesWithItsControl()
    {
        auto board = std::make_unique<Board>();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(board.get());
        window->child(0);
        window->child(1);
        const QAccessible::Id caption = board->caption.accessibleId();
        const QAccessible::Id score = board->score.accessibleId();
        QVERIFY(caption && QAccessible::accessibleInterface(caption));
        board->removeControl(board->caption);
        QVERIFY(!QAccessible::accessibleInterface(caption));
        QCOMPARE(board->caption.accessibleId(), 0u);
        board.reset();
        QVERIFY(!QAccessible::accessibleInterface(score));
    }

    // The words of each announcement.
    void texts_data()
    {
        QTest::addColumn<int>("score1");
        QTest::addColumn<int>("score2");
        QTest::addColumn<int>("scorer");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("result");
        QTest::newRow("player 2 ahead") << 3 << 4 << 2 << "Player 2 scores, 3 to 5"
                                        << "Player 2 Wins! 3 to 5";
        QTest::newRow("player 1 ahead") << 6 << 2 << 1 << "Player 1 scores, 7 to 2"
                                        << "Player 1 Wins! 7 to 2";
        QTest::newRow("tie") << 1 << 0 << 2 << "Player 2 scores, 1 to 1"
                             << "Tie Game! 1 to 1";
    }
    void texts()
    {
        QFETCH(int, score1);
        QFETCH(int, score2);
        QFETCH(int, scorer);
        QFETCH(QString, point);
        QFETCH(QString, result);
        listen();
        fx->startGame(Rules::party());
        fx->field().edit([&](Match& m) {
            m.timers.setEnabled(MatchTimers::Timer3, false);
        }); // no ball scores by itself
        fx->clock().advance(a11y::Announcer::quietMs);
        const std::int64_t start = fx->clock().now();
        fx->game().Score(1) = GameState::Integer(score1);
        fx->game().Score(2) = GameState::Integer(score2);
        fx->field().edit([&](Match& m) { m.PlayerScore(scorer); });
        fx->clock().advance(a11y::Announcer::quietMs);
        fx->field().play({Match::Input::End});
        fx->clock().advance(a11y::Announcer::quietMs);
        QCOMPARE(said(all, start),
                 QStringLiteral("0 %1 | %2 %3")
                     .arg(point)
                     .arg(a11y::Announcer::quietMs + a11y::Announcer::windowWaitMs)
                     .arg(result));
        QCOMPARE(all.back().window, QString(typeid(WinForm).name()));
        QCOMPARE(announcer->resultNotice().text(), result);
    }

    // 3, 2, 1, go: one a second, on the playfield.
    void countdown()
    {
        listen();
        const std::int64_t start = fx->clock().now();
        fx->startGame(Rules::classicMode());
        fx->field().edit([&](Match& m) {
            m.timers.setEnabled(MatchTimers::Timer3, false);
        }); // the ball stays in play
        fx->clock().advance(a11y::Announcer::quietMs);
        QCOMPARE(said(all, start), QStringLiteral("0 3 | 1000 2 | 2000 1 | 3000 Go!"));
        QCOMPARE(all.back().window, QString(typeid(PingBopple).name()));
    }

    // Party: points that come faster than one a second wait and become one; the end's
    // result tells the last of them.
    void merging_data()
    {
        QTest::addColumn<QList<int>>("pointsAt"); // ms from the first point; player 1, 2, 1...
        QTest::addColumn<int>("endAt");           // ms; -1: the game goes on
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.3 s apart") << QList<int>{0, 300, 600} << -1
                                     << "0 Player 1 scores, 1 to 0 | 1000 2 points scored, 2 to 1";
        QTest::newRow("1.5 s apart")
            << QList<int>{0, 1500, 3000} << -1
            << "0 Player 1 scores, 1 to 0 | 1500 Player 2 scores, 1 to 1 | "
               "3000 Player 1 scores, 2 to 1";
        QTest::newRow("one waiting, one after")
            << QList<int>{0, 300, 2500} << -1
            << "0 Player 1 scores, 1 to 0 | 1000 Player 2 scores, 1 to 1 | "
               "2500 Player 1 scores, 2 to 1";
        QTest::newRow("last point before the end")
            << QList<int>{0, 300} << 500 << "0 Player 1 scores, 1 to 0 | 1000 Tie Game! 1 to 1";
        QTest::newRow("end long after")
            << QList<int>{0} << 2000 << "0 Player 1 scores, 1 to 0 | 2050 Player 1 Wins! 1 to 0";
    }
    void merging()
    {
        QFETCH(QList<int>, pointsAt);
        QFETCH(int, endAt);
        QFETCH(QString, expected);
        listen();
        fx->startGame(Rules::party());
        fx->field().edit([&](Match& m) { m.timers.setEnabled(MatchTimers::Timer3, false); });
        fx->clock().advance(a11y::Announcer::quietMs); // "Go!" has had its second
        all.clear();
        const std::int64_t start = fx->clock().now();
        for (int i = 0; i < pointsAt.size(); ++i) {
            const int player = i % 2 + 1;
            if (pointsAt[i] == 0)
                fx->field().edit([&](Match& m) { m.PlayerScore(player); });
            else
                fx->at(pointsAt[i], [this, player] {
                    fx->field().edit([player](Match& m) { m.PlayerScore(player); });
                });
        }
        if (endAt >= 0)
            fx->at(endAt, [this] { fx->field().play({Match::Input::End}); });
        fx->clock().advance(5000);
        QCOMPARE(said(all, start), expected);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
