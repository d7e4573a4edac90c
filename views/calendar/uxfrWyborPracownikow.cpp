// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrWyborPracownikow.h"

#include "EditorTypes.h"
#include "IniFile.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFormularz.h"
#include "uxfmKalendarzBazowy.h"

#include <QBoxLayout>
#include <QLabel>

using namespace vyn::widgets;
using AppLog::vynValue;

namespace {

// The calendar's own settings use a section of the same name, so PRC_IDS must stay distinct from
// their keys.
const QString kWyborSekcja = QStringLiteral("USTAWIENIA");
const QString kWyborKlucz = QStringLiteral("PRC_IDS");

QString tekstWyboruPracownikow(const QString &liczba)
{
    return liczba + QStringLiteral(" pracowników");
}

}   // namespace

TxfrWyborPracownikow::TxfrWyborPracownikow(TxfmKalendarzBazowy &kalendarz, TAppMapa dodatkowe)
    : QWidget(kalendarz.paMain),
      m_dodatkowe(std::move(dodatkowe))
{
    setObjectName(QStringLiteral("paPracownicy"));
    m_uklad = new QHBoxLayout(this);
    m_uklad->setContentsMargins(4, 0, 4, 2);
    laPracownicy = new QLabel(QStringLiteral("Pracownicy"), this);
    laPracownicy->setObjectName(QStringLiteral("laPracownicy"));
    edFk_Prc = vyn::views::Edytor<ButtonEdit>(QStringLiteral("edFk_Prc"), EditKind::ButtonEdit, 2);
    edFk_Prc->setParent(this);
    // The text is a summary for the user; the choice itself lives in m_ids and is not read back
    // from the editor.
    edFk_Prc->setReadOnly(true);
    edFk_Prc->setMinimumWidth(250);
    edFk_Prc->setText(BezWyboru());
    m_uklad->addWidget(laPracownicy);
    m_uklad->addWidget(edFk_Prc);
    m_uklad->addStretch(1);
    // The row is placed just when paMain has a vertical box layout. If paButtons is not in it,
    // indexOf gives -1 and the row goes to the top.
    if (auto *glowny = qobject_cast<QVBoxLayout *>(kalendarz.paMain->layout()))
        glowny->insertWidget(glowny->indexOf(kalendarz.paButtons) + 1, this);
}

TxfrWyborPracownikow::~TxfrWyborPracownikow() = default;

const QString &TxfrWyborPracownikow::BezWyboru()
{
    static const QString tekst = QStringLiteral("Wybierz pracowników");
    return tekst;
}

void TxfrWyborPracownikow::Dodaj(QWidget *w)
{
    w->setParent(this);
    // The last item is the stretch, so inserting before it keeps the row to the left: with label,
    // editor and stretch the count is 3 and the widget goes to position 2. Later calls follow in
    // call order.
    m_uklad->insertWidget(m_uklad->count() - 1, w);
}

void TxfrWyborPracownikow::Warunek(TvynConditions &warunki, const QString &kolumna) const
{
    // With no choice the column is not limited at all. The keys enter the condition as text, which
    // relies on ustaw having reduced them to numbers.
    if (Wybrani())
        warunki.insert({kolumna, TvynDbWhereConditions(vynSqlGlobal::woIn, m_ids, QString(), false, false)});
}

void TxfrWyborPracownikow::ustaw(const QString &ids)
{
    // Only whole positive keys reach the conditions.
    QStringList klucze;
    // The text "5, x,-3,07" becomes "5,7": x and numbers too large for int read as 0 and are
    // dropped, as is -3. Duplicates are kept.
    for (const QString &k : ids.split(u',', Qt::SkipEmptyParts))
        if (const int n = k.trimmed().toInt(); n > 0)
            klucze << QString::number(n);
    m_ids = klucze.join(u',');
}

bool TxfrWyborPracownikow::Przycisk(int button)
{
    // Clearing returns true like a new choice, so the caller can treat both as a change.
    if (button != 0) {
        m_ids.clear();
        edFk_Prc->setText(BezWyboru());
        return true;
    }
    const int prc = IDX("MI_PRC");
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PRACOWNIKÓW · ")},
                    {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK_IDS"), m_ids}};
    // The calendar's parameters are applied last and replace a default of the same key.
    for (const auto &[klucz, wartosc] : m_dodatkowe)
        params.insert_or_assign(klucz, wartosc);
    // A cancelled list leaves the earlier keys and text as they were.
    if (!AppIF || AppIF->fmLista(prc, true, prc, prc, &params, this) <= 0)
        return false;
    ustaw(vynValue(&params, QStringLiteral("_@PK_LIST")));
    edFk_Prc->setText(tekstWyboruPracownikow(vynValue(&params, QStringLiteral("_@ITEMS_COUNT"), QStringLiteral("0"))));
    return true;
}

void TxfrWyborPracownikow::Zapisz(vyn::rtl::IniFile *ini) const
{
    // An empty choice is written too, so saving replaces workers stored earlier.
    if (ini)
        ini->WriteString(kWyborSekcja, kWyborKlucz, m_ids);
}

bool TxfrWyborPracownikow::Wczytaj(vyn::rtl::IniFile *ini)
{
    // Keys from a file pass through the same filter as keys from the list.
    ustaw(ini ? ini->ReadString(kWyborSekcja, kWyborKlucz, QString()) : QString());
    if (m_ids.isEmpty())
        return false;
    // The keys are joined without blanks or empty parts, so commas plus one is their number:
    // "5,7,12" gives 3.
    edFk_Prc->setText(tekstWyboruPracownikow(QString::number(m_ids.count(u',') + 1)));
    return true;
}
