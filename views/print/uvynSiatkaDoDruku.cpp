// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynSiatkaDoDruku.h"

#include "GridTableView.h"
#include "Style.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <optional>
#include <vector>

namespace {

// Switches a table view and the shared styles to a paper look for the lifetime of a SiatkaDoDruku
// object, and starts the grid print action with the user's printing right. The constructor changes
// the look and the destructor undoes it, so the object must live as long as the print needs it.
// This column name is how the destructor finds the notes column again.
const QString kUwagi = QStringLiteral("tvMainVYN_UWAGI");

// The shared grid styles and their design colours (stored Windows numbers; none: the default).
struct KolorStylu
{
    const char *nazwa;
    std::optional<quint32> kolor;
};
const KolorStylu KoloryProjektu[] = {
    {"cxsZEBRA1", 16579576u}, {"cxsZEBRA2", 15921386u},   {"cxsHeader", 0xC0C0C0u},
    {"cxsACTIVE", 15257798u}, {"cxStyle1", std::nullopt},
};

void ustawKolory(bool biale)
{
    // The styles are shared, so the change reaches every grid that uses them until the colours are
    // restored. A style absent from the repository is skipped.
    for (const KolorStylu &s : KoloryProjektu)
        if (vyn::widgets::Style *styl = TAppRepozytoria::cxsrMain().style(QString::fromLatin1(s.nazwa)))
            styl->color = biale ? std::optional<quint32>(0xFFFFFFu) : s.kolor;
}

}   // namespace

namespace vyn::views {

bool PrawoDrukowania()
{
    return LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_LST"), QStringLiteral("UPRAWNIENIA_MODULY"));
}

void DrukujKomponent(QObject *component, const QString &title)
{
    TvynParametry p;
    p.Ins(QStringLiteral("TYT"), title);
    // The action reads "1" as on; a bool would read as "True".
    p.Ins(QStringLiteral("PRINTING_ENABLED"), PrawoDrukowania() ? QStringLiteral("1") : QStringLiteral("0"));
    p.Obiekty.Ins(QStringLiteral("COMPONENT"), component);
    IF->Exe(QStringLiteral("PRINT_GRID"), &p);
}

// The view is kept as a bare pointer and used again in the destructor, so it must outlive this
// object. Two of these objects should not overlap: the first to end brings the colours back for
// both.
SiatkaDoDruku::SiatkaDoDruku(vyn::widgets::GridTableView *view, bool wrapText, bool notes)
    : m_widok(view),
      m_zawijaj(wrapText)
{
    if (notes) {
        vyn::widgets::GridColumnSpec kolumna;
        kolumna.name = kUwagi;
        kolumna.caption = QStringLiteral("Uwagi");
        kolumna.width = 150;
        m_widok->addColumn(kolumna);
    }
    ustawKolory(true);
    m_widok->setGridLines(vyn::widgets::GridLines::Both);
    m_widok->setCellAutoHeight(true);
}

SiatkaDoDruku::~SiatkaDoDruku()
{
    // Nothing was saved beforehand: the lines go back to a fixed setting and the cell height to
    // the wrapText given at construction.
    m_widok->setGridLines(vyn::widgets::GridLines::Vertical);
    m_widok->setCellAutoHeight(m_zawijaj);
    ustawKolory(false);
    // Looked up by name and not by a remembered position, which would go stale if columns moved.
    // Without a notes column the columns are left alone.
    const int uwagi = m_widok->columnIndex(kUwagi);
    if (uwagi < 0)
        return;
    // The list is rebuilt from the current columns, so their present order stays: with four
    // columns and the notes at index 2, columns 0, 1 and 3 are set again.
    std::vector<vyn::widgets::GridColumnSpec> kolumny;
    for (int i = 0; i < m_widok->columnCount(); ++i)
        if (i != uwagi)
            kolumny.push_back(m_widok->column(i));
    m_widok->setColumns(kolumny);
}

}   // namespace vyn::views
