// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrNczEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

namespace {

// The editor with its unit label after it, in the row.
void zJednostka(w::LayoutGroup *wiersz, const QString &nazwa, const QString &podpis, QWidget *edytor,
                const char *jednostka)
{
    // For "Godzina" this makes an item "Godzina" with the editor, a label object "laGodzinaJm" and
    // a second item "GodzinaJm". The second item's caption is switched off, so only the unit text
    // itself stands after the editor.
    Pozycja(wiersz, nazwa, podpis, edytor);
    auto *etykieta = new QLabel(QString::fromUtf8(jednostka));
    etykieta->setObjectName(QStringLiteral("la") + nazwa + QStringLiteral("Jm"));
    Pozycja(wiersz, nazwa + QStringLiteral("Jm"), QString(), etykieta)->setCaptionVisible(false);
}

}   // namespace

// Only builds and lays out the controls; PrzypiszKontrolki ties them to their columns and relies
// on each editor made here. The rows are added one by one, so the order of the calls below is
// their order on the form.
TfrNczEdc::TfrNczEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frNczEdc"));
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · NORMY PRODUKCJI · ") : QStringLiteral(" · NOWY ... · "));
    meGodzina = Kalkulator(QStringLiteral("meGodzina"), "cxerIloscCalkowita");
    meMinuta = Kalkulator(QStringLiteral("meMinuta"), "cxerIloscCalkowita");
    meSekunda = Kalkulator(QStringLiteral("meSekunda"), "cxerIloscCalkowita");
    meTolerancja = Kalkulator(QStringLiteral("meTolerancja"), "cxerProcent");
    meStawkaZaAkord = Kalkulator(QStringLiteral("meStawkaZaAkord"), "cxerKwota");
    meIlosc_Czynnosci = Kalkulator(QStringLiteral("meIlosc_Czynnosci"), "cxerIloscCalkowita");
    cbFk_Cjm = vyn::views::Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Cjm"), w::EditKind::ComboBox);

    // One horizontal group keeps the three parts of the time on a line. Only the first part has a
    // caption, which stands for all three.
    auto *czas = new w::LayoutGroup(QStringLiteral("lcgCzas"), w::LayoutGroup::Horizontal);
    zJednostka(czas, QStringLiteral("Godzina"), QStringLiteral("Norma czasowa"), meGodzina, "h");
    zJednostka(czas, QStringLiteral("Minuta"), QString(), meMinuta, "min");
    zJednostka(czas, QStringLiteral("Sekunda"), QString(), meSekunda, "s");
    lcgMainControls->addItem(czas);
    auto *tolerancja = new w::LayoutGroup(QStringLiteral("lcgTolerancja"), w::LayoutGroup::Horizontal);
    zJednostka(tolerancja, QStringLiteral("Tolerancja"), QStringLiteral("Tolerancja"), meTolerancja, "%");
    lcgMainControls->addItem(tolerancja);
    auto *stawka = new w::LayoutGroup(QStringLiteral("lcgStawka"), w::LayoutGroup::Horizontal);
    zJednostka(stawka, QStringLiteral("StawkaZaAkord"), QStringLiteral("Stawka za akord"), meStawkaZaAkord, "PLN");
    lcgMainControls->addItem(stawka);
    Pozycja(lcgMainControls, QStringLiteral("Ilosc_Czynnosci"), QStringLiteral("Liczba czynności"), meIlosc_Czynnosci);
    // The unit lies in a panel of no height: neither seen nor changed.
    auto *panel = new QWidget(paMain);
    panel->setObjectName(QStringLiteral("paJednostka"));
    panel->setFixedHeight(0);
    // The combo box gets a parent but no layout item. It has to exist all the same, as
    // PrzypiszKontrolki binds FK_CJM to it, and as a child it is deleted with the panel.
    cbFk_Cjm->setParent(panel);
}

// Pairs each editor with its column of the norm and registers them all with the base class in one
// call. The map key is the column name; the entry starts with the control and the field's name for
// messages. A new field needs both an editor in the constructor and an entry here.
void TfrNczEdc::PrzypiszKontrolki()
{
    TvynTable *jednostki = vyn::views::Tabela(IDX("MI_CJM"));
    // Stays "0" when the unit table is not to be had; the combo box then gets no view either.
    QString domyslna = QStringLiteral("0");
    if (jednostki) {
        const TvynConditions warunek{
            {QStringLiteral("DOMYSLNA"),
             TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false)}};
        // The key of the unit marked DOMYSLNA = 1 becomes the combo box's default: if unit 3 is
        // the marked one, this gives "3".
        domyslna = QString::number(jednostki->SelectPkValue(jednostki->MakeWhere(&warunek, QString())));
    }
    m_jednostka = new TvynComboBoxId2(cbFk_Cjm, domyslna, false);
    if (jednostki)
        m_jednostka->SetView(jednostki, QStringLiteral("KOD"), QString(), QString());
    // The layout captions name the fields in the messages about them.
    const QString zero = QStringLiteral("0");
    TvynDbControlLinks2 m;
    m[QStringLiteral("GODZINA")] = {new TvynDbControl2(meGodzina, zero, 0), QStringLiteral("Norma czasowa (h)"), 5,
                                    true};
    // Minutes and seconds have no caption on the form, so the unit in brackets is what tells the
    // three time fields apart in a message.
    m[QStringLiteral("MINUTA")] = {new TvynDbControl2(meMinuta, zero, 0), QStringLiteral("Norma czasowa (min)"), 5,
                                   true};
    m[QStringLiteral("SEKUNDA")] = {new TvynDbControl2(meSekunda, zero, 0), QStringLiteral("Norma czasowa (s)"), 5,
                                    true};
    m[QStringLiteral("TOLERANCJA")] = {new TvynDbControl2(meTolerancja, zero, 0), QStringLiteral("Tolerancja"), 18,
                                       true};
    m[QStringLiteral("STAWKA_ZA_AKORD")] = {new TvynDbControl2(meStawkaZaAkord, zero, 0),
                                            QStringLiteral("Stawka za akord"), 18, true};
    m[QStringLiteral("ILOSC_CZYNNOSCI")] = {new TvynDbControl2(meIlosc_Czynnosci, zero, 0),
                                            QStringLiteral("Liczba czynności"), 12, true};
    // Registered like the visible fields although the user cannot reach it, so that the unit
    // belongs to the record the form works on.
    m[QStringLiteral("FK_CJM")] = {m_jednostka, QStringLiteral("Jednostka czasu"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrNczEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
}
