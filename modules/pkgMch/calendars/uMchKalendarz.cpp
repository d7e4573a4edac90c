// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchKalendarz.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uxfmKalendarzBazowy.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace mch {

namespace {

// Keeps the choice of objects for a calendar as a comma-separated key list and shows it in a
// read-only picker. The list changes through the selection dialog, a clear, or a saved layout, and
// the calendars turn it into an IN condition for their registers and resource rows. Two free
// functions supply the caption expression of a row and the labelled resource selector.
const QString kSekcja = QStringLiteral("USTAWIENIA");
const QString kKlucz = QStringLiteral("MSZ_IDS");

QString liczbaObiektow(const QString &liczba)
{
    return liczba + QStringLiteral(" obiektów");
}

}   // namespace

QString PodpisObiektu()
{
    // A row with KOD "A1" and NAZWA "Prasa" gives "A1", a line break and "Prasa"; with NAZWA null
    // or empty it gives just "A1". A null KOD makes the whole caption null, because concatenation
    // with null yields null.
    return QStringLiteral(
        "KOD || IIF ( NAZWA IS NOT NULL AND NAZWA <> '', ASCII_CHAR(13)||ASCII_CHAR(10)|| NAZWA , '' )");
}

void PokazWyborZasobow(TxfmKalendarzBazowy &kalendarz)
{
    QWidget *przyciski = kalendarz.paButtons;
    auto *uklad = qobject_cast<QHBoxLayout *>(przyciski->layout());
    // The lookup by object name keeps a second call from adding another label. Without a
    // horizontal layout the label is skipped, but the selector is still shown.
    if (!przyciski->findChild<QLabel *>(QStringLiteral("LMDLabel4")) && uklad) {
        auto *etykieta = new QLabel(QStringLiteral("Widok"), przyciski);
        etykieta->setObjectName(QStringLiteral("LMDLabel4"));
        uklad->insertWidget(uklad->indexOf(kalendarz.cbRes), etykieta);
    }
    kalendarz.cbRes->show();
}

TObiektyKalendarza::TObiektyKalendarza(TxfmKalendarzBazowy &kalendarz, const QString &etykieta)
{
    auto *wiersz = new QWidget(kalendarz.paMain);
    wiersz->setObjectName(QStringLiteral("paObiekty"));
    auto *uklad = new QHBoxLayout(wiersz);
    uklad->setContentsMargins(4, 0, 4, 2);
    m_etykieta = new QLabel(etykieta, wiersz);
    m_etykieta->setObjectName(QStringLiteral("LMDLabel1"));
    m_edytor = mch::Edytor<vyn::widgets::ButtonEdit>(QStringLiteral("edFk_Msz"), vyn::widgets::EditKind::ButtonEdit, 2);
    m_edytor->setParent(wiersz);
    m_edytor->setReadOnly(true);
    m_edytor->setMinimumWidth(250);
    uklad->addWidget(m_etykieta);
    uklad->addWidget(m_edytor);
    uklad->addStretch(1);
    // The row goes directly below the buttons: with paButtons at index 0 it is inserted at 1.
    // Label and editor are children of the row and the row of paMain, so Qt deletes them.
    if (auto *glowny = qobject_cast<QVBoxLayout *>(kalendarz.paMain->layout()))
        glowny->insertWidget(glowny->indexOf(kalendarz.paButtons) + 1, wiersz);
}

QString TObiektyKalendarza::Tekst() const
{
    return m_edytor->text();
}

bool TObiektyKalendarza::Wybierz(QWidget *owner)
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ OBIEKTY · ")},
                    {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK_IDS"), m_klucze}};
    // The mch:: prefix is needed, as the bare name would find this one-argument member. The map is
    // read back below, because the dialog returns the checked keys and their count in it.
    if (mch::Wybierz(IDX("MI_MSZ"), params, owner) <= 0)
        return false;
    m_klucze = TekstKluczy(WybraneKlucze(params));
    const QString liczba = AppLog::vynValue(&params, QStringLiteral("_@ITEMS_COUNT"));
    m_edytor->setText(liczbaObiektow(liczba.isEmpty() ? QStringLiteral("0") : liczba));
    return true;
}

void TObiektyKalendarza::Wyczysc()
{
    m_klucze.clear();
    m_edytor->setText(QStringLiteral("Wybierz obiekty"));
}

void TObiektyKalendarza::Ustaw(const QString &klucze)
{
    // Parsing and rebuilding the text leaves m_klucze in one normal form; "3,7" gives two keys and
    // the text "2 obiektów".
    const QList<int> lista = mch::Klucze(klucze);
    m_klucze = TekstKluczy(lista);
    if (!lista.isEmpty())
        m_edytor->setText(liczbaObiektow(QString::number(lista.size())));
}

void TObiektyKalendarza::DodajWarunek(TvynConditions &warunki, const QString &kolumna) const
{
    // With no key chosen no condition is added, which means no restriction by object rather than
    // an empty result.
    if (!m_klucze.isEmpty())
        warunki.insert({kolumna, TvynDbWhereConditions(vynSqlGlobal::woIn, m_klucze, QString(), false, false)});
}

void TObiektyKalendarza::Zapisz(vyn::rtl::IniFile *ini) const
{
    // An empty choice is written too, so it replaces keys saved earlier in the same layout.
    if (ini)
        ini->WriteString(kSekcja, kKlucz, m_klucze);
}

bool TObiektyKalendarza::Wczytaj(vyn::rtl::IniFile *ini)
{
    // Without settings the present choice stays and the result reports on it; with settings but no
    // stored key the choice becomes empty.
    if (ini)
        Ustaw(ini->ReadString(kSekcja, kKlucz, QString()));
    return !Puste();
}

}   // namespace mch
