// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrSzpEdc.h"

#include "EditorTypes.h"
#include "Convert.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicFormy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <array>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// A picker of ids with a blank first position of id 0 (none chosen).
TvynComboBoxId2 *wybor(w::ComboBoxEdit *pole, int identyfikator, const char *kolumna, const QString &where)
{
    auto *wybor = new TvynComboBoxId2(pole, QStringLiteral("0"), false);
    wybor->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    // Without the application interface the picker is still created and can be bound, but no view
    // is set for it.
    if (AppIF)
        wybor->SetView(AppIF->Tables.Val(identyfikator), QLatin1String(kolumna), where, QString());
    return wybor;
}

}   // namespace

// Creates the editors and puts them into the layout; linking them to table columns is left to
// PrzypiszKontrolki. The rows are added in an order of their own, which differs from the order of
// creation: the description is created fourth but placed after the shipping method.
TfrSzpEdc::TfrSzpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frSzpEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    // The term and the position use the same whole-number format as their columns in the list.
    meTermin_Zaplaty = vyn::views::Kalkulator(QStringLiteral("meTermin_Zaplaty"), "cxerIloscCalkowita");
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    meKolejnosc = vyn::views::Kalkulator(QStringLiteral("meKolejnosc"), "cxerIloscCalkowita");
    ckZmiana_Rbn =
        Edytor<w::CheckBoxEdit>(QStringLiteral("ckZmiana_Rbn"), w::EditKind::CheckBox, [](w::EditProperties &e) {
            // The check box carries its own caption, which is why its layout row gets an empty one
            // and hides it.
            e.extra[QStringLiteral("Caption")] = QStringLiteral("Pozwól na zmianę rejestru domyślnego");
        });
    cbFk_Rbn = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Rbn"), w::EditKind::ComboBox);
    cbFk_Sws = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Sws"), w::EditKind::ComboBox);
    edSzp_Ksiegowosc = Edytor<w::TextEdit>(QStringLiteral("edSzp_Ksiegowosc"), w::EditKind::Text);

    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa na wydrukach"), edNazwa);
    dic::ZJednostka(lcgMainControls, QStringLiteral("Termin_Zaplaty"), QStringLiteral("Domyślny termin zapłaty"),
                    meTermin_Zaplaty, QStringLiteral("dni"));
    Pozycja(lcgMainControls, QStringLiteral("Kolejnosc"), QStringLiteral("Kolejność wyświetlania"), meKolejnosc);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Rbn"), QStringLiteral("Domyślny rejestr K/B"), cbFk_Rbn);
    Pozycja(lcgMainControls, QStringLiteral("Zmiana_Rbn"), QString(), ckZmiana_Rbn)->setCaptionVisible(false);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Sws"), QStringLiteral("Sposób wysyłki"), cbFk_Sws);
    // The description is the one row told to fill the height left over.
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);
    Pozycja(lcgMainControls, QStringLiteral("Szp_Ksiegowosc"), QStringLiteral("Identyfikator księgowy"),
            edSzp_Ksiegowosc);
    // A copy opens with edycja false, so it carries the title of a new method.
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA SPOSOBU ZAPŁATY · ") : QStringLiteral(" · NOWY SPOSÓB ZAPŁATY · "));
}

TfrSzpEdc::~TfrSzpEdc() = default;

void TfrSzpEdc::PrzypiszKontrolki()
{
    // Only the firm's own registers, and of those the registers proper.
    QString rejestryFirmy;
    if (TvynTable *rejestry = AppIF ? AppIF->Tables.Val(IDX("MI_RBN")) : nullptr) {
        // Both conditions go into one WHERE text; the firm is the contractor whose id the system
        // value KNT_FIRMA gives.
        const TvynRecord warunki{
            {QStringLiteral("REJESTR"), QStringLiteral("1")},
            {QStringLiteral("FK_KNT"), QString::number(AppLog::System(QStringLiteral("KNT_FIRMA")))}};
        rejestryFirmy = rejestry->MakeWhere(&warunki, QString());
    }
    m_rejestr = wybor(cbFk_Rbn, IDX("MI_RBN"), "KOD", rejestryFirmy);
    // Shipping methods are offered without a filter.
    m_wysylka = wybor(cbFk_Sws, IDX("MI_SWS"), "NAZWA", QString());
    TvynDbControlLinks2 m;
    // The keys are column names. AfterCreate and FormShow reach the position through "KOLEJNOSC",
    // and WczytajWartosci names both pickers' columns, so a key renamed here must be renamed there
    // too.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), dic::kOpis, 35, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), dic::kOpis, 35, true};
    m[QStringLiteral("TERMIN_ZAPLATY")] = {new TvynDbControl2(meTermin_Zaplaty, QStringLiteral("0"), 0), dic::kOpis, 10,
                                           true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), dic::kOpis, 500, true};
    m[QStringLiteral("KOLEJNOSC")] = {new TvynDbControl2(meKolejnosc, QStringLiteral("0"), 0),
                                      QStringLiteral("kolejność"), 10, true};
    m[QStringLiteral("ZMIANA_RBN")] = {new TvynDbControl2(ckZmiana_Rbn, &TAppInterface::CheckBoxStd, false),
                                       QStringLiteral("Zmiana"), 10, true};
    // The pickers are bindings themselves and go in directly, while the plain editors are each
    // wrapped in a TvynDbControl2.
    m[QStringLiteral("FK_RBN")] = {m_rejestr, QStringLiteral("Rejestr"), 10, true};
    m[QStringLiteral("FK_SWS")] = {m_wysylka, QStringLiteral("Sposób wysyłki"), 10, true};
    m[QStringLiteral("SZP_KSIEGOWOSC")] = {new TvynDbControl2(edSzp_Ksiegowosc, QString(), 0), dic::kOpis, 2, true};
    RejestrujKontrolki(&m);
}

void TfrSzpEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Only a copy passes this test. Copying method 17 opens the form with edycja false and id
    // "17", so its position becomes 0; a new method has id "0" and an edited one has TrybEdycji
    // set, so both keep what they show. The base step runs first, so that the zero replaces
    // whatever position it put into the control.
    if (!TrybEdycji && IdRekordu.trimmed() != u"0" && Kontrolki)
        Kontrolki->SetValueToControl(QStringLiteral("KOLEJNOSC"), QStringLiteral("0"));
}

void TfrSzpEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    FormShow();
}

// Notes the position before the user can change it. LogSzp::Edytuj reads the note after the save;
// for a new method or a copy it is written as well but not used by the renumbering.
void TfrSzpEdc::FormShow()
{
    if (!Params || !Kontrolki)
        return;
    const QString pozycja = Kontrolki->GetValueFromControl(QStringLiteral("KOLEJNOSC"));
    // A blank or unreadable position is noted as "0". An entry already in the map is kept, so
    // showing the form again does not replace the first note: with 3 noted and 5 typed since, it
    // stays 3.
    Params->try_emplace(QStringLiteral("PI_STARA_WART"), QString::number(vyn::rtl::StrToIntDef(pozycja, 0)));
}

void TfrSzpEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base step comes first, so that the pickers' values are already in the map when
    // PusteNaNull goes through it. Both columns are optional references, and the blank choice has
    // id 0.
    TxfrEdycja::WczytajWartosci(wartosci);
    static constexpr std::array<const char *, 2> kWybory{"FK_RBN", "FK_SWS"};
    vyn::views::PusteNaNull(wartosci, kWybory);
}
