#pragma once

#include "platform/Form.h"

#include <functional>
#include <vector>

class QPushButton;

// The Options window: one framed section for each part of the game, each row
// a control bound to one setting. A change takes effect and is saved at once;
// Close, the close box and Esc go back to the start screen.
class Options : public platform::Form {
public:
    Options();

    // Sets every control to the values now in effect.
    void showValues();

    QPushButton* Command1; // Reset to defaults
    QPushButton* Command2; // Close

protected:
    void Form_KeyDown(int keyCode, int shift) override;
    void Form_Unload() override;

private:
    std::vector<std::function<void()>> showers_; // one for each row: shows its value
    std::vector<QWidget*> tabOrder_;             // every control, in Tab order

    void Command1_Click();
    void Command2_Click();
};

namespace options {
// The Options window, created on first use.
Options& window();
} // namespace options
