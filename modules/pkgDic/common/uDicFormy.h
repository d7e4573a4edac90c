// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's edit forms share: the label their bindings give in field messages, a captioned
// control followed by its unit label, and the null marker the database takes for an empty value.

#include "uAppLog.h"

#include <QString>

class QLabel;
class QWidget;

namespace vyn::widgets {
class LayoutGroup;
}   // namespace vyn::widgets

namespace dic {

inline const QString kOpis = QStringLiteral("opis...");
using AppLog::kNull;

// The group's row "lcg" + nazwa: the control captioned (item "lci" + nazwa), then the unit label
// (item "lci" + nazwa + "Jm", no caption). The label.
QLabel *ZJednostka(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &podpis, QWidget *kontrolka,
                   const QString &jednostka);

}   // namespace dic
