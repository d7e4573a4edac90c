// SPDX-License-Identifier: GPL-3.0-or-later
#include "uConst.h"

#include "MessageBox.h"

// Looks names up in a map that derived classes fill through Add, and reads a number by parsing the
// text that Const returns.
TConst::TConst() = default;

TConst::~TConst() = default;

QString TConst::Const(const QString &name) const
{
    const auto it = m_constants.find(name);
    return it == m_constants.end() ? QString() : it->second;
}

int TConst::IConst(const QString &name) const
{
    bool ok = false;
    const int number = Const(name).toInt(&ok, 10);
    // A registered "-1" counts as not found too: it shows the message and yields 0.
    if (ok && number != -1)
        return number;
    vyn::rtl::MessageRequest request;
    request.caption = QStringLiteral("BŁĄD!!!");
    request.text = QStringLiteral("BŁĄD!!! Nie odnaleziono indeksu ") + name + u'!';
    vyn::rtl::messageBox(request);
    return 0;
}

void TConst::SetPaths(const QString &)
{}

void TConst::Add(const QString &name, const QString &value)
{
    m_constants.try_emplace(name, value);
}
