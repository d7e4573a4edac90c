// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Report templates as XML text (ReportFormat.md describes every element and attribute).
// Reading is strict: bad XML, a missing or newer version, an unknown element, attribute or
// band type, a value out of range or a name used twice refuse the whole template.

#include "ReportModel.h"
#include "vynreport_export.h"

#include <QByteArray>
#include <QString>

namespace vyn::report {

// The version this engine writes and the newest it reads.
constexpr int kTemplateVersion = 1;
// Larger templates are refused unread.
constexpr qsizetype kTemplateMaxBytes = 32 * 1024 * 1024;
// An element with more attributes is refused before the XML is parsed (the parser's check of
// repeated names takes time growing with their square); the richest element has a few dozen.
constexpr int kTemplateMaxAttributes = 256;
// Objects a reader refuses, each taking minutes to prepare and export: a barcode or picture wider
// or taller than this many report units (about 53 cm), a band of more objects, a text (its
// character references resolved) of more characters.
constexpr double kTemplateMaxGraphicUnits = 2000;
constexpr int kTemplateMaxObjectsPerBand = 1000;
constexpr int kTemplateMaxTextLength = 65536;
// Pages of a template and bands of a page: forms have a few of each, and 2,000 pages of 40 bands
// (80,000 pages printed) took a quarter of a minute.
constexpr int kTemplateMaxPages = 50;
constexpr int kTemplateMaxBandsPerPage = 200;

// Fills design and returns true; on a refusal returns false with a message (Polish, for the
// user) and leaves design as it was.
VYNREPORT_EXPORT bool readTemplate(const QByteArray &xml, Design &design, QString &error);
VYNREPORT_EXPORT QByteArray writeTemplate(const Design &design);

}   // namespace vyn::report
