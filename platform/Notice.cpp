// SPDX-FileCopyrightText: 2026 Orvandel
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notice.h"

#include "FormAccessible.h"

namespace platform {

Notice::Notice()
{
    setVisible(false); // nothing to read before the first announcement
}

void Notice::announce(const QString& text)
{
    // Gone and back: a reader speaks a notification as it appears, not as it changes.
    setVisible(false);
    setAccessibleName(text);
    accessibleOf(*this); // seen from the start, so that its coming is told
    // Readers keep names: the new one replaces the kept one before the notice shows.
    accessibleNameChanged(*this);
    setVisible(true);
}

} // namespace platform
