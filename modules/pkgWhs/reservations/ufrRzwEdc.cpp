// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzwEdc.h"

#include "Figures.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "Regional.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uWhsSloty.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Edits the quantity of one reservation and passes it to the reservation logic. The constructor
// creates the controls, PrzypiszKontrolki ties them to fields, and AfterCreate gives the batch
// control its table, which needs the m_partia made in the step before. Zatwierdz reads the values
// back, checks the quantity and runs the operation.
const QString kOpisRzw = QStringLiteral("opis...");
constexpr int kSzerokoscRzw = 397;

int bladRzw(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
    return 0;
}

}   // namespace

TfrRzwEdc::TfrRzwEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frRzwEdc"));
    // The batch is for display: the edit has no buttons and is disabled below, so the user can
    // change the quantity but not move the reservation to another batch.
    edFk_Rzw_Prt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Rzw_Prt"), w::EditKind::ButtonEdit,
                                         [](w::EditProperties &p) { p.buttons.clear(); });
    edFk_Rzw_Prt->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Rzw_Prt"), QStringLiteral("Numer partii"), edFk_Rzw_Prt);
    meRzw_Ilosc = vyn::views::Kalkulator(QStringLiteral("meRzw_Ilosc"), "cxerIlosc");
    Pozycja(lcgMainControls, QStringLiteral("Rzw_Ilosc"), QStringLiteral("Ilość"), meRzw_Ilosc);
    // Value holders only, never shown.
    const std::pair<w::LabelEdit **, const char *> etykiety[] = {{&laFk_Rzw_Dpz, "laFk_Rzw_Dpz"},
                                                                 {&laFk_Rzw_Rbf, "laFk_Rzw_Rbf"},
                                                                 {&laKorekta_Ilosc_Max, "laKorekta_Ilosc_Max"}};
    // These labels carry the line keys and the maximum through the form, so that Zatwierdz gets
    // them back together with the visible values. The item name drops the "la" prefix:
    // "laFk_Rzw_Dpz" gives "Fk_Rzw_Dpz".
    for (const auto &[etykieta, nazwa] : etykiety) {
        *etykieta = Edytor<w::LabelEdit>(QLatin1String(nazwa), w::EditKind::Label);
        Pozycja(lcgMainHeaderControls, QLatin1String(nazwa).mid(2), QString(), *etykieta)->hide();
    }
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA REZERWACJI · ") : QStringLiteral(" · NOWA REZERWACJA · "));
    stxTytul->adjustSize();
}

TfrRzwEdc::~TfrRzwEdc() = default;

void TfrRzwEdc::PrzypiszKontrolki()
{
    m_partia = new TvynEditId2(edFk_Rzw_Prt, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("FK_RZW_PRT")] = {m_partia, kOpisRzw, 10, false};
    linki[QStringLiteral("FK_RZW_DPZ")] = {new TvynDbControl2(laFk_Rzw_Dpz, QString()), kOpisRzw, 10, true};
    linki[QStringLiteral("FK_RZW_RBF")] = {new TvynDbControl2(laFk_Rzw_Rbf, QString()), kOpisRzw, 10, true};
    linki[QStringLiteral("RZW_ILOSC")] = {new TvynDbControl2(meRzw_Ilosc, QStringLiteral("0"), 4), kOpisRzw, 12, true};
    linki[QStringLiteral("KOREKTA_ILOSC_MAX")] = {new TvynDbControl2(laKorekta_Ilosc_Max, QStringLiteral("0")),
                                                  kOpisRzw, 10, true};
    RejestrujKontrolki(&linki);
}

void TfrRzwEdc::AfterCreate()
{
    if (m_partia && AppIF)
        m_partia->SetView(AppIF->Tables.Val(IDX("MI_PRT")), QStringLiteral("NUMER_PARTII"), QString());
    TxfrEdycja::AfterCreate();
    setMinimumWidth(kSzerokoscRzw);
    SetFormWeightAndHeight();
}

void TfrRzwEdc::WczytajWartosci(TMapa *wartosci)
{
    // The map is replaced, not merged, so anything it held before is lost. Zatwierdz therefore
    // adds its own keys after this call.
    if (wartosci && Kontrolki)
        *wartosci = Kontrolki->GetValuesFromControls(false);
}

int TfrRzwEdc::Zatwierdz()
{
    TMapa wartosci;
    WczytajWartosci(&wartosci);
    // A buffer-line reservation never carries a document line.
    if (!AppLog::vynValue(&wartosci, QStringLiteral("FK_RZW_RBF")).isEmpty())
        wartosci[QStringLiteral("FK_RZW_DPZ")] = QString();
    const double ilosc = AppLog::vynStrToDouble(AppLog::vynValue(&wartosci, QStringLiteral("RZW_ILOSC")), 0);
    // Negative quantities are refused here as well as zero; releasing a reservation is not done
    // through this form.
    if (ilosc <= 0)
        return bladRzw(QStringLiteral("Nie można zarezerwować zerowej ilości."));
    const double maksimum = AppLog::vynStrToDouble(AppLog::vynValue(&wartosci, QStringLiteral("KOREKTA_ILOSC_MAX")), 0);
    // The maximum binds in a correction alone: with a maximum of 5, a quantity of 5 passes and 6
    // is refused. Without KOREKTA "1" the value is read but not applied.
    if (AppLog::vynValue(Params, QStringLiteral("KOREKTA"), QStringLiteral("0")) == u"1" && ilosc > maksimum)
        return bladRzw(QStringLiteral("Nie można zarezerwować ilości większej niż maksymalna możliwa do zwrócenia "
                                      "ilość (")
                       + vyn::rtl::formatFigure(vyn::rtl::Figure::Quantity, maksimum) + QStringLiteral(")."));
    // The flag is what separates the two modes for the logic. If the line already holds 3 of the
    // batch and 2 is entered, insert mode leads to 5 and edit mode to 2.
    if (!TrybEdycji)
        wartosci[QStringLiteral("DODAJ_ILOSC")] = QStringLiteral("1");
    // Set in both modes, with "0" when the opener gave nothing, so the operation receives an
    // explicit value.
    wartosci[QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA")] =
        AppLog::vynValue(Params, QStringLiteral("REZERWUJ_ILOSC_ZABLOKOWANA"), QStringLiteral("0"));
    TLog *logika = AppIF ? AppIF->Logs.Val(LogicIndex) : nullptr;
    const int wynik = logika ? logika->Operacja(sloty::rzw::kZarezerwujZPartii, &wartosci, this, 0, nullptr) : -1;
    // A result below 1 counts as failure, including the -1 used when there is no logic; the focus
    // returns to the quantity so that it can be corrected.
    if (wynik < 1 && Kontrolki)
        Kontrolki->SetFocusOnControl(QStringLiteral("RZW_ILOSC"));
    return wynik;
}
