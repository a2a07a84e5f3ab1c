// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldView.h"

#include "screens/Forms.h"
#include "screens/PingBopple.h"

namespace net {

// Each method forwards to the one playfield Forms::pingBopple() returns, so every FieldView shares
// that field's match and requests.
Match& FieldView::match()
{
    return Forms::pingBopple().match();
}

void FieldView::setRequests(std::function<void(const Match::Input& input)> requests)
{
    Forms::pingBopple().setRequests(std::move(requests));
}

void FieldView::open()
{
    PingBopple& field = Forms::pingBopple();
    // Every other loaded window that is showing is hidden, leaving the field alone on screen.
    for (platform::Form* window : Forms::loadedWindows())
        if (window != &field && window->isVisible())
            window->Hide();
    field.Show();
}

void FieldView::present(const Match::Events& events)
{
    Forms::pingBopple().present(events);
}

} // namespace net
