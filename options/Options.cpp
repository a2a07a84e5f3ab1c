#include "Options.h"

#include "Apply.h"
#include "KeyTest.h"

#include "game/Forms.h"
#include "input/Gamepads.h"
#include "input/KeyBindings.h"
#include "input/KeyNames.h"
#include "screens/StartingScreen.h"

#include "platform/KeyCodes.h"
#include "platform/Twips.h"
#include "platform/WindowedControls.h"
#include "platform/Zoom.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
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
    const char* itemCaption; // %1 stands for the item
};
using Row = std::variant<Check, Choice>;

struct Section {
    const char* caption;
    std::vector<Row> rows;
};

// The window's sections, top to bottom; the window takes its height from them.
const std::vector<Section>& sections()
{
    static const std::vector<Section> all{
        {"Display",
         {Choice{"Window size", &Values::zoom, platform::zoomSteps, "%1 %"},
          Check{"Play in full screen", &Values::fullScreen}}},
        {"Play", {Check{"Pause when the window loses focus", &Values::pauseOnFocusLoss}}},
    };
    return all;
}

// Layout, in twips: two columns, the game's sections on the left with the
// players under them, the keys on the right, the buttons across the bottom.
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
constexpr double playersHeight = sectionTop + 2 * driverHeight + gap + sectionBottom;
constexpr double keyHeight = 375, messageHeight = 495;
// The Sound section: one row between the buttons at the bottom, the one place
// left in a window no taller than the start screen.
constexpr double soundLeft = margin + buttonWidth + gap;
constexpr double soundWidth = formWidth - 2 * soundLeft;
constexpr double soundHeight = sectionTop + checkHeight + sectionBottom;
constexpr double soundCheckWidth = 1500, volumeWidth = 2400, volumeValueWidth = 600;

double rowHeight(const Row& row)
{
    return std::holds_alternative<Check>(row) ? checkHeight : choiceHeight;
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

// The columns' bottom: the left one is the taller.
double columnsBottom()
{
    return playersTop() + playersHeight;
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

const char* directionName(PaddleDirection d)
{
    return d == PaddleDirection::Left ? "left" : "right";
}

// The drivers a player may choose now, as the list shows them: the keys, each
// pad plugged in, the chosen pad while it is not, the computer's levels.
std::vector<std::pair<QString, input::Driver>> driverChoices(const input::Driver& chosen)
{
    std::vector<std::pair<QString, input::Driver>> choices{
        {QStringLiteral("Keyboard"), input::Driver::keyboard()}};
    bool chosenPlugged = chosen.kind != input::Driver::Kind::Gamepad;
    int number = 0;
    for (const auto& pad : input::gamepads::connected()) {
        choices.emplace_back(QStringLiteral("Gamepad %1").arg(++number),
                             input::Driver::gamepad(pad.id));
        chosenPlugged = chosenPlugged || pad.id == chosen.pad;
    }
    if (!chosenPlugged)
        choices.emplace_back(QStringLiteral("Gamepad (not plugged in)"), chosen);
    for (auto [level, name] :
         {std::pair{input::Level::Easy, "Easy"}, std::pair{input::Level::Normal, "Normal"},
          std::pair{input::Level::Hard, "Hard"}})
        choices.emplace_back(QStringLiteral("Computer: %1").arg(QLatin1String(name)),
                             input::Driver::computer(level));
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

    void add(QWidget* frame, double top, const Check& row)
    {
        QCheckBox* box = platform::makeCheckBox(frame, QString::fromUtf8(row.caption),
                                                {margin, top, rowWidth, checkHeight});
        // Clicked: the player's doing (mouse or Space), not showValues().
        QObject::connect(box, &QCheckBox::clicked, box,
                         [value = row.value](bool on) { choose(value, on); });
        showers.push_back(
            [box, value = row.value] { box->setChecked(options::settings().values().*value); });
        tabOrder.push_back(box);
    }

    void add(QWidget* frame, double top, const Choice& row)
    {
        QGroupBox* group = platform::makeFrame(frame, QString::fromUtf8(row.caption),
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
            showers.push_back([option, value = row.value, item] {
                if (options::settings().values().*value == item)
                    option->setChecked(true);
            });
            tabOrder.push_back(option);
            left += step;
        }
    }
};

} // namespace

Options::Options()
    : Form({QStringLiteral("Options"), std::max(0.0, startLeft + (startWidth - formWidth) / 2),
            startTop + (startHeight - formHeight()) / 2, formWidth, formHeight(), QColor()})
{
    Controls controls{tabOrder_, showers_};
    double top = margin;
    for (const Section& section : sections()) {
        QGroupBox* frame = platform::makeFrame(this, QString::fromUtf8(section.caption),
                                               {margin, top, sectionWidth, sectionHeight(section)});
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
    Command1 = makeCommandButton(this, QStringLiteral("Reset to defaults"),
                                 {margin, buttonsTop(), buttonWidth, buttonHeight});
    Command2 = makeCommandButton(
        this, QStringLiteral("Close"),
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
    platform::makeFrame(this, QStringLiteral("Players"), {left, top, width, playersHeight});
    const double listLeft = left + margin + driverCaptionWidth;
    const double listWidth = width - 2 * margin - driverCaptionWidth;
    double rowTop = top + sectionTop;
    for (int player = 1; player <= 2; ++player) {
        const QString name = QStringLiteral("Player %1").arg(player);
        auto* caption = new QLabel(
            QStringLiteral("Player &%1 (%2):").arg(player).arg(player == 1 ? "top" : "bottom"),
            this);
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
    const double height = columnsBottom() - top;
    platform::makeFrame(this, QStringLiteral("Keys"), {left, top, width, height});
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
            rowTop += keyHeight + gap;
        }
    }
    showers_.push_back([this] { showKeys(); });

    Message = new QLabel(this);
    Message->setWordWrap(true);
    Message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ownPlaces_.push_back({Message, {rowLeft, rowTop, keyWidth, messageHeight}});
    Command3 = platform::makeCommandButton(
        this, QStringLiteral("Key test..."),
        {rowLeft, top + height - sectionBottom - keyHeight, buttonWidth, keyHeight});
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    tabOrder_.push_back(Command3);
}

// Sound effects on or off, and their volume.
void Options::addSound()
{
    // Half a gap below the columns, and as far above the window's bottom.
    const double top = columnsBottom() + gap / 2;
    QGroupBox* frame = platform::makeFrame(this, QStringLiteral("Sound"),
                                           {soundLeft, top, soundWidth, soundHeight});
    SoundCheck = platform::makeCheckBox(frame, QStringLiteral("Sound &effects"),
                                        {margin, sectionTop, soundCheckWidth, checkHeight});
    SoundCheck->setAccessibleName(QStringLiteral("Sound effects"));
    connect(SoundCheck, &QCheckBox::clicked, this, [this](bool on) {
        choose(&Values::soundEffects, on);
        Volume->setEnabled(on);
    });
    tabOrder_.push_back(SoundCheck);

    Volume = new QSlider(Qt::Horizontal, this);
    Volume->setRange(0, 100);
    Volume->setSingleStep(5);
    Volume->setPageStep(10);
    Volume->setAccessibleName(QStringLiteral("Volume"));
    tabOrder_.push_back(Volume);
    const double volumeLeft = soundLeft + 2 * margin + soundCheckWidth;
    ownPlaces_.push_back({Volume, {volumeLeft, top + sectionTop, volumeWidth, checkHeight}});
    VolumeValue = new QLabel(this);
    ownPlaces_.push_back(
        {VolumeValue,
         {volumeLeft + volumeWidth + margin, top + sectionTop, volumeValueWidth, checkHeight}});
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
    });
}

void Options::showKeys()
{
    const auto& keys = options::settings().values().players.keys;
    for (std::size_t i = 0; i < keyRows_.size(); ++i) {
        const KeyRow& row = keyRows_[i];
        const QString key = capturing_ == i ? QStringLiteral("press a key")
                                            : input::keyLabel(keys, row.player, row.direction);
        const QString caption = QStringLiteral("Player %1 %2: %3")
                                    .arg(row.player)
                                    .arg(QLatin1String(directionName(row.direction)), key);
        row.button->setText(caption);
        row.button->setAccessibleName(caption);
    }
}

void Options::capture(std::size_t row)
{
    capturing_ = row;
    keyRows_[row].button->setFocus();
    Message->setText(QStringLiteral("Press the key for player %1's %2; Esc cancels.")
                         .arg(keyRows_[row].player)
                         .arg(QLatin1String(directionName(keyRows_[row].direction))));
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
        endCapture(QStringLiteral("That key cannot be used: the keyboard does not say which "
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
    Forms::startingScreen().Show();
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
