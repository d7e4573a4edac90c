// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrOdcEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uEmpPola.h"
#include "uOdcPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDateTime>

namespace w = vyn::widgets;
namespace odc = emp::odczyty;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// A picker's list: the entity, the column shown and the list's parameters.
struct TfrOdcEdc::Wybor
{
    // The name of the list's identifier, kept as text; wybierz turns it into an index through
    // AppIF only when the button is pressed.
    const char *identyfikator;
    // A pointer to the member rather than its value: the links stay null until PrzypiszKontrolki,
    // so the field is read only after a pick.
    TvynEditId2 *TfrOdcEdc::*pole;
    // These narrow what the opened list shows; an empty map passes no narrowing.
    TAppMapa params;
};

namespace {

// A date and its time (hours and minutes) on one row under one caption.
void dataICzas(w::LayoutGroup *grupa, const char *nazwa, const char *podpis, w::DateEdit *&data, w::TimeEdit *&czas)
{
    // The suffix all names on the row share: "Rej" gives dtData_Rej, dtCzas_Rej and lcgData_Rej.
    const QString n = QLatin1String(nazwa);
    // data and czas are references to the form's pointers, so these assignments fill its public
    // fields.
    data = Edytor<w::DateEdit>(QStringLiteral("dtData_") + n, w::EditKind::Date);
    czas = Edytor<w::TimeEdit>(QStringLiteral("dtCzas_") + n, w::EditKind::Time,
                               [](w::EditProperties &e) { e.dateDisplayFormat = QStringLiteral("hh:mm"); });
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgData_") + n, w::LayoutGroup::Horizontal);
    Pozycja(wiersz, QStringLiteral("Data_") + n, QString::fromUtf8(podpis), data);
    // The time item gets an empty, hidden caption, so the row reads as a single field under the
    // date's caption.
    Pozycja(wiersz, QStringLiteral("Czas_") + n, QString(), czas)->setCaptionVisible(false);
    grupa->addItem(wiersz);
}

// Builds a field whose content can't be typed: it is read-only and takes no focus, so a link
// changes by its button and not by free text.
w::ButtonEdit *wybieracz(w::LayoutGroup *grupa, const char *nazwa, const char *podpis)
{
    auto *e = Edytor<w::ButtonEdit>(QLatin1String(nazwa), w::EditKind::ButtonEdit, 1);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    // Dropping the first two letters turns the editor's name into the item's: "edFk_Odc_Prc"
    // becomes "Fk_Odc_Prc". The name must therefore start with a two-letter prefix.
    Pozycja(grupa, QLatin1String(nazwa).mid(2), QString::fromUtf8(podpis), e);
    return e;
}

}   // namespace

// Builds and places the editors only; their columns and default values are attached later by
// PrzypiszKontrolki, which relies on all the pointers set here.
TfrOdcEdc::TfrOdcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frOdcEdc"));
    edKod_Krt = emp::EdytorTekstu("edKod_Krt", odc::kDlugoscKodu);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod_Krt"), QStringLiteral("Kod karty"), edKod_Krt);
    edKod_Rjs = emp::EdytorTekstu("edKod_Rjs", odc::kDlugoscKodu);
    Pozycja(lcgMainControls, QStringLiteral("Kod_Rjs"), QStringLiteral("Kod rejestratora"), edKod_Rjs);
    dataICzas(lcgMainControls, "Rej", "Data z rejestratora", dtData_Rej, dtCzas_Rej);
    dataICzas(lcgMainControls, "Zapis", "Data zapisu", dtData_Zapis, dtCzas_Zapis);
    edFk_Odc_Prc = wybieracz(lcgMainControls, "edFk_Odc_Prc", "Pracownik");
    edFk_Odc_Krt = wybieracz(lcgMainControls, "edFk_Odc_Krt", "Karta");
    edFk_Odc_Rjs = wybieracz(lcgMainControls, "edFk_Odc_Rjs", "Rejestrator");
    rgTyp = odc::TypOdczytu(lcgMainControls);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo,
                                  [](w::EditProperties &p) { p.maxLength = odc::kDlugoscUwag; });
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA ODCZYTU REJESTRATORA · ")
                                       : QStringLiteral(" · NOWY ODCZYT REJESTRATORA · "));
    // The pressed button's index is passed through unchanged, as wybierz decides which index
    // counts. The form is also the context object, so the connections end with it.
    connect(edFk_Odc_Prc, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Odc_PrcPropertiesButtonClick(i); });
    connect(edFk_Odc_Krt, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Odc_KrtPropertiesButtonClick(i); });
    connect(edFk_Odc_Rjs, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Odc_RjsPropertiesButtonClick(i); });
}

TfrOdcEdc::~TfrOdcEdc() = default;

// Ties each column to its editor and then gives the three links their tables. The links are
// registered before their views are set, so the columns are bound even without an application
// interface.
void TfrOdcEdc::PrzypiszKontrolki()
{
    // Read once, so the registration and save times of a new reading start out identical instead
    // of differing by the moment between two calls.
    const QDateTime teraz = QDateTime::currentDateTime();
    // The links are held in members as well as in the map, because SetView below and wybierz later
    // need to reach them.
    m_pracownik = new TvynEditId2(edFk_Odc_Prc, QStringLiteral("0"));
    m_karta = new TvynEditId2(edFk_Odc_Krt, QStringLiteral("0"));
    m_rejestrator = new TvynEditId2(edFk_Odc_Rjs, QStringLiteral("0"));
    const QString &opis = odc::Opis();
    TvynDbControlLinks2 m;
    // The length given here is the same constant that limits typing in the editor; change the two
    // together.
    m[QStringLiteral("KOD_KRT")] = {new TvynDbControl2(edKod_Krt, QString(), 0), opis, odc::kDlugoscKodu, true};
    m[QStringLiteral("KOD_RJS")] = {new TvynDbControl2(edKod_Rjs, QString(), 0), opis, odc::kDlugoscKodu, true};
    // One control spans both the date and the time editor, so the pair is stored in a single
    // column.
    m[QStringLiteral("DATACZAS_RJS")] = {new TvynDbControl2(dtData_Rej, dtCzas_Rej, QString(), teraz), opis, 0, true};
    m[QStringLiteral("DATACZAS_ZAPIS")] = {new TvynDbControl2(dtData_Zapis, dtCzas_Zapis, QString(), teraz), opis, 0,
                                           true};
    m[QStringLiteral("FK_ODC_PRC")] = {m_pracownik, opis, odc::kDlugoscLacza, true};
    m[QStringLiteral("FK_ODC_KRT")] = {m_karta, opis, odc::kDlugoscLacza, true};
    m[QStringLiteral("FK_ODC_RJS")] = {m_rejestrator, opis, odc::kDlugoscLacza, true};
    m[QStringLiteral("TYP")] = {new TvynDbControl2(rgTyp, 0), opis, odc::kDlugoscLacza, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), opis, odc::kDlugoscUwag, true};
    RejestrujKontrolki(&m);
    // The views come from tables reached through AppIF; without it the links stay registered but
    // have no view.
    if (!AppIF)
        return;
    m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    m_karta->SetView(AppIF->Tables.Val(IDX("MI_KRT")), QStringLiteral("SYMBOL"), QString());
    m_rejestrator->SetView(AppIF->Tables.Val(IDX("MI_RJS")), QStringLiteral("SYMBOL"), QString());
}

// The base goes first, so the empty links are converted in the map as the base leaves it; a
// conversion made earlier could be overwritten.
void TfrOdcEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    emp::PusteLaczaNaNull(wartosci, {"FK_ODC_PRC", "FK_ODC_RJS", "FK_ODC_KRT"});
}

// The shared path of the three pickers: ignore other buttons, open the list, and hand a chosen key
// to the link named by wybor.
void TfrOdcEdc::wybierz(int przycisk, const Wybor &wybor)
{
    if (przycisk != 0)
        return;
    // The list works on its own copy, and wybor stays as the caller built it.
    TAppMapa p = wybor.params;
    // A result of zero or less counts as no choice and leaves the current link as it was.
    const int wybrany = vyn::views::Wybierz(AppIF->IConst(QLatin1String(wybor.identyfikator)), p, this);
    if (wybrany > 0)
        (this->*wybor.pole)->ChangeId(wybrany);
}

void TfrOdcEdc::edFk_Odc_PrcPropertiesButtonClick(int przycisk)
{
    // The temporary Wybor lives until this call returns, which is long enough because wybierz
    // waits for the list's answer.
    wybierz(przycisk, {"MI_PRC", &TfrOdcEdc::m_pracownik, {{QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")}}});
}

void TfrOdcEdc::edFk_Odc_KrtPropertiesButtonClick(int przycisk)
{
    wybierz(przycisk, {"MI_KRT", &TfrOdcEdc::m_karta, {}});
}

// The device list shows one kind: the picker asks for the time recorders.
void TfrOdcEdc::edFk_Odc_RjsPropertiesButtonClick(int przycisk)
{
    // TfmRjsLst filters by this very parameter; left out, the list would come up empty rather than
    // show every device.
    wybierz(przycisk,
            {"MI_RJS", &TfrOdcEdc::m_rejestrator, {{QStringLiteral("TYP_URZADZENIA"), QStringLiteral("REJESTRATOR")}}});
}
