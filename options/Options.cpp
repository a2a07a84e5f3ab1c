// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "Apply.h"
#include "KeyTest.h"

#include "audio/Audio.h"
#include "i18n/Language.h"
#include "input/Gamepads.h"
#include "input/KeyBindings.h"
#include "input/KeyNames.h"
#include "screens/Forms.h"
#include "screens/StartingScreen.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "platform/WindowedControls.h"
#include "platform/Zoom.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <span>
#include <variant>

namespace {

using options::Values;

// A row of a section, bound to one value: a check box, or a choice among
// numbers as option buttons in a frame of their own.
struct Check {
    const char* caption;
    bool Values::*value;
};
struct Choice {
    const char* caption;
    int Values::*value;
    std::span<const int> items;
    const char* itemCaption;             // %1 stands for the item
    bool (*offered)(int item) = nullptr; // null: every item
    int (*inEffect)() = nullptr;         // the item shown chosen; null: the saved value
};
// Two check boxes side by side, each in half the row.
struct CheckPair {
    Check left, right;
};
// One of a list, with its caption beside it.
struct Pick {
    const char* caption;
    QString Values::*value;
    std::vector<std::pair<QString, QString>> (*items)(); // as shown, as saved
    const char* changeNote; // shown under the list while the pick differs from what is in effect
    bool (*changed)();      // whether it does
};
using Row = std::variant<Check, Choice, CheckPair, Pick>;

std::vector<std::pair<QString, QString>> languageChoices()
{
    std::vector<std::pair<QString, QString>> choices{{Options::tr("System"), QString()}};
    for (const i18n::Language& language : i18n::languages())
        choices.emplace_back(language.name, language.code);
    return choices;
}

// The language picked is not the one the game speaks: that one was put into effect at start-up.
bool languageChanged()
{
    return i18n::resolve(options::settings().values().language, QLocale::system().uiLanguages()) !=
           i18n::inUse();
}

constexpr int networkDelays[] = {0, 1, 2, 3};

struct Section {
    const char* caption;
    std::vector<Row> rows;
};

// The window's sections, top to bottom; the window takes its height from them.
const std::vector<Section>& sections()
{
    static const std::vector<Section> all{
        {QT_TRANSLATE_NOOP("Options", "Display"),
         {Choice{QT_TRANSLATE_NOOP("Options", "Window size"), &Values::zoom, platform::zoomSteps,
                 "%1 %", platform::zoomFits, platform::zoomPercent},
          CheckPair{Check{QT_TRANSLATE_NOOP("Options", "Play in full screen"), &Values::fullScreen},
                    Check{QT_TRANSLATE_NOOP("Options", "High contrast"), &Values::highContrast}}}},
        {QT_TRANSLATE_NOOP("Options", "Play"),
         {Check{QT_TRANSLATE_NOOP("Options", "Pause when the window loses focus"),
                &Values::pauseOnFocusLoss},
          // Windows take their captions as they are made: a restart shows the new language.
          Pick{QT_TRANSLATE_NOOP("Options", "&Language:"), &Values::language, languageChoices,
               QT_TRANSLATE_NOOP("Options", "Restart the game to see the new language."),
               languageChanged},
          // More delay, fewer corrections of the other player's paddle on this screen.
          Choice{QT_TRANSLATE_NOOP("Options", "Network delay, in ticks"), &Values::networkDelay,
                 networkDelays, "%1"}}},
    };
    return all;
}

// Layout, in twips: two columns, the game's sections on the left with the
// players under them, the keys and the sound on the right, the buttons across
// the bottom. The columns end together: the lower frame of the shorter one
// reaches down to the other's bottom.
constexpr double margin = 120;
constexpr double gap = 120;
constexpr double sectionWidth = 4920;
constexpr double keysWidth = 3600;
constexpr double keysLeft = margin + sectionWidth + gap;
constexpr double formWidth = keysLeft + keysWidth + margin;
constexpr double rowWidth = sectionWidth - 2 * margin;
constexpr double sectionTop = 300; // below the caption
constexpr double sectionBottom = 180;
constexpr double checkHeight = 255;
constexpr double choiceHeight = 615;
constexpr double itemTop = 240, itemWidth = 840, itemHeight = 255;
constexpr double buttonWidth = 1575, buttonHeight = 495;
constexpr double driverHeight = 330, driverCaptionWidth = 1680;
constexpr double noteHeight = 390; // two lines
constexpr double playersHeight = sectionTop + 2 * driverHeight + gap + sectionBottom;
constexpr double keyHeight = 375, keyGap = 60, messageHeight = 585; // three lines
constexpr double keysHeight =
    sectionTop + 4 * keyHeight + 3 * keyGap + gap + messageHeight + gap + keyHeight + sectionBottom;
// The Sound section, under the keys: the check box with the note that no
// sound output was found beside it, the volume under them.
constexpr double soundTop = margin + keysHeight + gap;
constexpr double soundHeight = sectionTop + noteHeight + gap + checkHeight + sectionBottom;
constexpr double soundCheckWidth = 1680, volumeValueWidth = 600;
constexpr double volumeWidth = keysWidth - 2 * margin - gap - volumeValueWidth;

double rowHeight(const Row& row)
{
    if (std::holds_alternative<Choice>(row))
        return choiceHeight;
    return std::holds_alternative<Pick>(row) ? driverHeight + gap + noteHeight : checkHeight;
}

double sectionHeight(const Section& section)
{
    double height = sectionTop + sectionBottom - gap;
    for (const Row& row : section.rows)
        height += rowHeight(row) + gap;
    return height;
}

// The Players section's top, below the game's sections.
double playersTop()
{
    double top = margin;
    for (const Section& section : sections())
        top += sectionHeight(section) + gap;
    return top;
}

// The columns' bottom: the taller one's.
double columnsBottom()
{
    return std::max(playersTop() + playersHeight, soundTop + soundHeight);
}

double buttonsTop()
{
    return columnsBottom() + 2 * gap;
}

double formHeight()
{
    return buttonsTop() + buttonHeight + margin;
}

// Over the middle of the start screen, which it replaces, and on the screen.
constexpr double startLeft = 1800, startTop = 1335, startWidth = 5850, startHeight = 4680;

// The drivers a player may choose now, as the list shows them: the keys, each
// pad plugged in, the chosen pad while it is not, the computer's levels.
std::vector<std::pair<QString, input::Driver>> driverChoices(const input::Driver& chosen)
{
    std::vector<std::pair<QString, input::Driver>> choices{
        {Options::tr("Keyboard"), input::Driver::keyboard()}};
    bool chosenPlugged = chosen.kind != input::Driver::Kind::Gamepad;
    int number = 0;
    for (const auto& pad : input::gamepads::connected()) {
        choices.emplace_back(Options::tr("Gamepad %1").arg(++number),
                             input::Driver::gamepad(pad.id));
        chosenPlugged = chosenPlugged || pad.id == chosen.pad;
    }
    if (!chosenPlugged)
        choices.emplace_back(Options::tr("Gamepad (not plugged in)"), chosen);
    for (auto [level, name] : {std::pair{input::Level::Easy, Options::tr("Computer: Easy")},
                               std::pair{input::Level::Normal, Options::tr("Computer: Normal")},
                               std::pair{input::Level::Hard, Options::tr("Computer: Hard")}})
        choices.emplace_back(name, input::Driver::computer(level));
    return choices;
}

// The player's change of one value.
template <class T> void choose(T Values::*value, T chosen)
{
    Values values = options::settings().values();
    values.*value = chosen;
    options::change(values);
}

struct Controls {
    std::vector<QWidget*>& tabOrder;
    std::vector<std::function<void()>>& showers;
    std::vector<std::pair<QWidget*, QRectF>>& places; // widgets the window places, window twips
    QPointF frameAt = {};                             // the section's top left, window twips

    void add(QWidget* frame, double top, const Pick& row)
    {
        QWidget* window = frame->window();
        auto* caption = new QLabel(Options::tr(row.caption), window);
        auto* list = new QComboBox(window);
        caption->setBuddy(list);
        list->setAccessibleName(Options::tr(row.caption).remove(u'&').remove(u':'));
        const double left = frameAt.x() + margin, at = frameAt.y() + top;
        places.push_back({caption, {left, at, driverCaptionWidth, driverHeight}});
        places.push_back(
            {list, {left + driverCaptionWidth, at, rowWidth - driverCaptionWidth, driverHeight}});
        for (const auto& [text, value] : row.items())
            list->addItem(text, value);
        // Under the list, from the caption's left: the whole row's width for the note.
        auto* note = new QLabel(Options::tr(row.changeNote), window);
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        places.push_back({note, {left, at + driverHeight + gap, rowWidth, noteHeight}});
        const auto showNote = [note, changed = row.changed] { note->setVisible(changed()); };
        QObject::connect(list, &QComboBox::activated, list,
                         [list, value = row.value, showNote](int index) {
                             const QString picked = list->itemData(index).toString();
                             if (picked == options::settings().values().*value)
                                 return;
                             choose(value, picked);
                             showNote();
                         });
        showers.push_back([list, value = row.value, showNote] {
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(std::max(0, list->findData(options::settings().values().*value)));
            showNote();
        });
        tabOrder.push_back(list);
    }

    void add(QWidget* frame, double top, const Check& row)
    {
        addCheck(frame, {margin, top, rowWidth, checkHeight}, row);
    }

    void add(QWidget* frame, double top, const CheckPair& row)
    {
        const double half = rowWidth / 2;
        addCheck(frame, {margin, top, half, checkHeight}, row.left);
        addCheck(frame, {margin + half, top, half, checkHeight}, row.right);
    }

    void addCheck(QWidget* frame, platform::TwipRect at, const Check& row)
    {
        QCheckBox* box = platform::makeCheckBox(frame, Options::tr(row.caption), at);
        // Clicked: the player's doing (mouse or Space), not showValues().
        QObject::connect(box, &QCheckBox::clicked, box,
                         [value = row.value](bool on) { choose(value, on); });
        showers.push_back(
            [box, value = row.value] { box->setChecked(options::settings().values().*value); });
        tabOrder.push_back(box);
    }

    void add(QWidget* frame, double top, const Choice& row)
    {
        QGroupBox* group = platform::makeFrame(frame, Options::tr(row.caption),
                                               {margin, top, rowWidth, choiceHeight});
        const double step = (rowWidth - 2 * margin - itemWidth) / double(row.items.size() - 1);
        double left = margin;
        for (int item : row.items) {
            QRadioButton* option =
                platform::makeOptionButton(group, QString::fromUtf8(row.itemCaption).arg(item),
                                           {left, itemTop, itemWidth, itemHeight});
            // The arrow keys click as they select.
            QObject::connect(option, &QRadioButton::clicked, option,
                             [value = row.value, item] { choose(value, item); });
            showers.push_back([option, row, item] {
                const bool offered = !row.offered || row.offered(item);
                option->setEnabled(offered);
                option->setToolTip(offered ? QString() : Options::tr("Too large for this screen"));
                const int chosen =
                    row.inEffect ? row.inEffect() : options::settings().values().*row.value;
                if (chosen == item)
                    option->setChecked(true);
            });
            tabOrder.push_back(option);
            left += step;
        }
    }
};

} // namespace

QSizeF Options::designedSize()
{
    return {formWidth, formHeight()};
}

Options::Options()
    : Form({tr("Options"), std::max(0.0, startLeft + (startWidth - formWidth) / 2),
            startTop + (startHeight - formHeight()) / 2, formWidth, formHeight(), QColor()})
{
    Controls controls{tabOrder_, showers_, ownPlaces_};
    double top = margin;
    for (const Section& section : sections()) {
        QGroupBox* frame = platform::makeFrame(this, tr(section.caption),
                                               {margin, top, sectionWidth, sectionHeight(section)});
        controls.frameAt = {margin, top};
        double rowTop = sectionTop;
        for (const Row& row : section.rows) {
            std::visit([&](const auto& r) { controls.add(frame, rowTop, r); }, row);
            rowTop += rowHeight(row) + gap;
        }
        top += sectionHeight(section) + gap;
    }
    addPlayers(margin, playersTop(), sectionWidth);
    addKeys(keysLeft, margin, keysWidth);
    addSound();

    using platform::makeCommandButton;
    Command1 = makeCommandButton(this, tr("Reset to defaults"),
                                 {margin, buttonsTop(), buttonWidth, buttonHeight});
    Command2 = makeCommandButton(
        this, tr("Close"),
        {formWidth - margin - buttonWidth, buttonsTop(), buttonWidth, buttonHeight});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    tabOrder_.push_back(Command1);
    tabOrder_.push_back(Command2);
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);

    showValues();
    placeOwnWidgets();
    // The first Tab stop: the chosen option of the first choice.
    for (QWidget* control : tabOrder_) {
        if (control->focusPolicy() & Qt::TabFocus) {
            control->setFocus();
            break;
        }
    }
}

// Who drives each paddle: a list for each player.
void Options::addPlayers(double left, double top, double width)
{
    platform::makeFrame(this, tr("Players"), {left, top, width, columnsBottom() - top});
    const double listLeft = left + margin + driverCaptionWidth;
    const double listWidth = width - 2 * margin - driverCaptionWidth;
    double rowTop = top + sectionTop;
    for (int player = 1; player <= 2; ++player) {
        const QString name = tr("Player %1").arg(player);
        auto* caption =
            new QLabel(player == 1 ? tr("Player &1 (top):") : tr("Player &2 (bottom):"), this);
        auto* list = new QComboBox(this);
        caption->setBuddy(list);
        list->setAccessibleName(name);
        ownPlaces_.push_back({caption, {left + margin, rowTop, driverCaptionWidth, driverHeight}});
        ownPlaces_.push_back({list, {listLeft, rowTop, listWidth, driverHeight}});
        const std::size_t i = std::size_t(player - 1);
        // Activated: the player's choice (mouse, arrows, wheel), not showValues().
        connect(list, &QComboBox::activated, list, [list, i](int index) {
            const auto driver = input::parseDriver(list->itemData(index).toString());
            if (!driver)
                return;
            options::Values values = options::settings().values();
            values.players.drivers[i] = *driver;
            options::change(values);
        });
        showers_.push_back([list, i] {
            const input::Driver& chosen = options::settings().values().players.drivers[i];
            const QSignalBlocker quiet(list);
            list->clear();
            for (const auto& [text, driver] : driverChoices(chosen)) {
                list->addItem(text, input::driverText(driver));
                if (driver == chosen)
                    list->setCurrentIndex(list->count() - 1);
            }
        });
        tabOrder_.push_back(list);
        drivers_.push_back(list);
        rowTop += driverHeight + gap;
    }
}

// Each player's keys, a button each: pressed, it takes the next key pressed.
void Options::addKeys(double left, double top, double width)
{
    platform::makeFrame(this, tr("Keys"), {left, top, width, keysHeight});
    const double rowLeft = left + margin, keyWidth = width - 2 * margin;
    double rowTop = top + sectionTop;
    for (int player = 1; player <= 2; ++player) {
        for (PaddleDirection direction : {PaddleDirection::Left, PaddleDirection::Right}) {
            QPushButton* button = platform::makeCommandButton(
                this, QString(), {rowLeft, rowTop, keyWidth, keyHeight});
            const std::size_t row = keyRows_.size();
            keyRows_.push_back({player, direction, button});
            connect(button, &QPushButton::clicked, this, [this, row] { capture(row); });
            button->installEventFilter(this);
            tabOrder_.push_back(button);
            rowTop += keyHeight + keyGap;
        }
    }
    rowTop += gap - keyGap;
    showers_.push_back([this] { showKeys(); });

    Message = new QLabel(this);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ownPlaces_.push_back({Message, {rowLeft, rowTop, keyWidth, messageHeight}});
    Command3 = platform::makeCommandButton(
        this, tr("Key test..."),
        {rowLeft, top + keysHeight - sectionBottom - keyHeight, buttonWidth, keyHeight});
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    tabOrder_.push_back(Command3);
}

// Sound effects on or off, and their volume.
void Options::addSound()
{
    const double top = soundTop, left = keysLeft;
    QGroupBox* frame =
        platform::makeFrame(this, tr("Sound"), {left, top, keysWidth, columnsBottom() - top});
    // In the middle of the note's two lines.
    SoundCheck = platform::makeCheckBox(
        frame, tr("Sound &effects"),
        {margin, sectionTop + (noteHeight - checkHeight) / 2, soundCheckWidth, checkHeight});
    SoundCheck->setAccessibleName(tr("Sound effects"));
    connect(SoundCheck, &QCheckBox::clicked, this, [this](bool on) {
        choose(&Values::soundEffects, on);
        Volume->setEnabled(on);
        // Sound turned on looks for an output in a queued call: after it, the note says.
        QMetaObject::invokeMethod(
            this, [this] { NoSoundNote->setVisible(audio::hasNoOutput()); }, Qt::QueuedConnection);
    });
    tabOrder_.push_back(SoundCheck);

    Volume = new QSlider(Qt::Horizontal, this);
    Volume->setRange(0, 100);
    Volume->setSingleStep(5);
    Volume->setPageStep(10);
    Volume->setAccessibleName(tr("Volume"));
    tabOrder_.push_back(Volume);
    const double volumeLeft = left + margin, volumeTop = top + sectionTop + noteHeight + gap;
    ownPlaces_.push_back({Volume, {volumeLeft, volumeTop, volumeWidth, checkHeight}});
    VolumeValue = new QLabel(this);
    ownPlaces_.push_back(
        {VolumeValue, {volumeLeft + volumeWidth + gap, volumeTop, volumeValueWidth, checkHeight}});
    // Beside the check box: the game asked for sound and found nowhere to play it.
    NoSoundNote = new QLabel(tr("No sound output was found."), this);
    NoSoundNote->setWordWrap(true);
    NoSoundNote->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const double noteLeft = left + margin + soundCheckWidth + gap;
    ownPlaces_.push_back(
        {NoSoundNote,
         {noteLeft, top + sectionTop, left + keysWidth - margin - noteLeft, noteHeight}});
    // A drag is saved once, when the slider is let go; keys and clicks at once.
    connect(Volume, &QSlider::valueChanged, this, [this](int percent) {
        VolumeValue->setText(QStringLiteral("%1 %").arg(percent));
        if (!Volume->isSliderDown())
            choose(&Values::soundVolume, percent);
    });
    connect(Volume, &QSlider::sliderReleased, this,
            [this] { choose(&Values::soundVolume, Volume->value()); });

    showers_.push_back([this] {
        const Values& values = options::settings().values();
        SoundCheck->setChecked(values.soundEffects);
        const QSignalBlocker quiet(Volume);
        Volume->setValue(values.soundVolume);
        Volume->setEnabled(values.soundEffects);
        VolumeValue->setText(QStringLiteral("%1 %").arg(values.soundVolume));
        NoSoundNote->setVisible(audio::hasNoOutput());
    });
}

void Options::showKeys()
{
    const auto& keys = options::settings().values().players.keys;
    for (std::size_t i = 0; i < keyRows_.size(); ++i) {
        const KeyRow& row = keyRows_[i];
        const QString key =
            capturing_ == i ? tr("press a key") : input::keyLabel(keys, row.player, row.direction);
        const QString caption = (row.direction == PaddleDirection::Left ? tr("Player %1 left: %2")
                                                                        : tr("Player %1 right: %2"))
                                    .arg(row.player)
                                    .arg(key);
        row.button->setText(caption);
        row.button->setAccessibleName(caption);
    }
}

void Options::capture(std::size_t row)
{
    capturing_ = row;
    keyRows_[row].button->setFocus();
    Message->setText((keyRows_[row].direction == PaddleDirection::Left
                          ? tr("Press the key for player %1's left; Esc cancels.")
                          : tr("Press the key for player %1's right; Esc cancels."))
                         .arg(keyRows_[row].player));
    showKeys();
}

void Options::endCapture(const QString& message)
{
    capturing_.reset();
    Message->setText(message);
    showKeys();
}

void Options::keyCaptured(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Escape) {
        endCapture({});
        return;
    }
    const KeyRow& row = keyRows_[*capturing_];
    const QString key = input::keynames::nameOf(event.nativeScanCode());
    if (key.isEmpty()) {
        endCapture(tr("That key cannot be used: the keyboard does not say which "
                      "key it is."));
        return;
    }
    options::Values values = options::settings().values();
    if (const auto why = input::refusal(values.players.keys, row.player, row.direction, key)) {
        endCapture(*why + u'.');
        return;
    }
    values.players.keys = input::rebound(values.players.keys, row.player, row.direction, key);
    capturing_.reset();
    options::change(values);
    endCapture({});
}

bool Options::eventFilter(QObject* watched, QEvent* event)
{
    // While a key button captures, every key it hears is the key, Tab and
    // Return included; leaving the button cancels.
    if (capturing_ && watched == keyRows_[*capturing_].button) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat())
                keyCaptured(*key);
            return true;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            endCapture({});
    }
    return Form::eventFilter(watched, event);
}

void Options::showEvent(QShowEvent* event)
{
    // The pads plugged in and the keyboard's layout may have changed since.
    input::keynames::reload();
    showValues();
    Form::showEvent(event);
}

void Options::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    placeOwnWidgets();
}

// The labels and lists that the platform does not place, at the window's view.
void Options::placeOwnWidgets()
{
    for (const auto& [widget, twips] : ownPlaces_)
        widget->setGeometry(
            toWindow(platform::toPixels(twips.left(), twips.top(), twips.width(), twips.height())));
}

void Options::showValues()
{
    for (const auto& show : showers_)
        show();
}

void Options::Form_KeyDown(int keyCode, int /*shift*/)
{
    if (keyCode == platform::vbKeyEscape)
        Command2_Click();
}

void Options::Form_Unload()
{
    Command2_Click();
}

void Options::Command1_Click()
{
    capturing_.reset();
    Message->clear();
    options::resetToDefaults();
}

void Options::Command2_Click()
{
    capturing_.reset();
    Message->clear();
    Hide();
    platform::Form* back = cameFrom_.data();
    cameFrom_.clear();
    if (back)
        back->Show();
    else
        Forms::startingScreen().Show();
}

void Options::openFrom(platform::Form& from)
{
    cameFrom_ = &from;
    from.Hide();
    Show();
}

void Options::Command3_Click()
{
    Hide();
    options::keyTest().Show();
}

namespace options {

Options& window()
{
    return static_cast<Options&>(
        Forms::addedWindow("Options", [] { return std::make_unique<Options>(); }));
}

} // namespace options
