// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrEtapyEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKlnZegar.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QDateTime>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Builds and runs one edit form that serves both project stages and tasks, with a TOpisEtapu row
// supplying the column names, captions and titles. The constructor creates the editors and lays
// them out; PrzypiszKontrolki then binds them to columns and hands the bindings to
// RejestrujKontrolki. WczytajWartosci reads the values back through Kontrolki and turns empty keys
// into nulls, while BeforeShow locks the project unless the row is new. The picker handlers work
// on Projekt and Etap, which are null until PrzypiszKontrolki has run.
const QString kOpisEtapu = QStringLiteral("opis...");

// Filled by position, so the order has to match the fields of TOpisEtapu: code column and caption,
// project column, stage column and caption, flag column, then the titles for a new and an edited
// row.
const TOpisEtapu kEtap{"KOD",           "Kod etapu",       "FK_PET_PRJ",        "FK_PET_PET", "Etap nadrzędny",
                       "KAMIEN_MILOWY", " · NOWY ETAP · ", " · EDYCJA ETAPU · "};
// The nullptr in the kamien position makes the constructor leave out the milestone box and
// switches the picker names from Pet_ to Pzd_.
const TOpisEtapu kZadanie{"NAZWA", "Kod zadania", "FK_PZD_PRJ",         "FK_PZD_PET",
                          "Etap",  nullptr,       " · NOWE ZADANIE · ", " · EDYCJA ZADANIA · "};

// The caption goes into the box's own properties, which is why callers hide the caption of the
// layout item: otherwise there would be two places for a label. The lambda holds the bare pointer,
// so podpis must outlive it; the callers pass literals.
w::CheckBoxEdit *flaga(const char *nazwa, const char *podpis)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

// A picker's list in selection mode; the chosen key, nothing when cancelled.
void wybierz(TvynEditId2 *picker, const char *identyfikator, QWidget *owner)
{
    // Without AppIF the identifier stays 0 and the condition below skips fmLista, so the null
    // pointer is not used there either.
    const int n = AppIF ? AppIF->IConst(QLatin1String(identyfikator)) : 0;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    if (const int id = n > 0 ? AppIF->fmLista(n, true, n, n, &p, owner) : 0; id > 0)
        picker->ChangeId(id);
}

}   // namespace

// m_opis is a reference, not a copy, so the row passed in has to outlive the form. kEtap and
// kZadanie qualify because they are namespace constants.
TfrEtapEdc::TfrEtapEdc(const TOpisEtapu &opis, int indeks, bool edycja, const QString &id, TMapa *wartosci,
                       TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_opis(opis)
{
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QString::fromUtf8(opis.podpisKodu), edKod);
    edProjekt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_") + (opis.kamien ? u"Pet_Prj" : u"Pzd_Prj"),
                                      w::EditKind::ButtonEdit, 1);
    edEtap = Edytor<w::ButtonEdit>(QStringLiteral("edFk_") + (opis.kamien ? u"Pet_Pet" : u"Pzd_Pet"),
                                   w::EditKind::ButtonEdit, 2);
    // mid(2) drops the "ed" prefix, so edFk_Pet_Prj gives the item name Fk_Pet_Prj. BeforeShow
    // derives its search name from the same object name, so renaming the editor later would break
    // that lookup.
    Pozycja(lcgMainControls, edProjekt->objectName().mid(2), QStringLiteral("Projekt"), edProjekt);
    Pozycja(lcgMainControls, edEtap->objectName().mid(2), QString::fromUtf8(opis.podpisEtapu), edEtap);
    dtData_Rozpoczecia = Edytor<w::DateEdit>(QStringLiteral("dtData_Rozpoczecia"), w::EditKind::Date);
    dtData_Zakonczenia = Edytor<w::DateEdit>(QStringLiteral("dtData_Zakonczenia"), w::EditKind::Date);
    Pozycja(lcgMainControls, QStringLiteral("Data_Rozpoczecia"), QStringLiteral("Data rozpoczęcia"),
            dtData_Rozpoczecia);
    Pozycja(lcgMainControls, QStringLiteral("Data_Zakonczenia"), QStringLiteral("Data zakończenia"),
            dtData_Zakonczenia);
    edBudzet = Edytor<w::CalcEdit>(QStringLiteral("edBudzet"), w::EditKind::Calc,
                                   [](w::EditProperties &p) { p.decimalPlaces = 2; });
    Pozycja(lcgMainControls, QStringLiteral("Budzet"), QStringLiteral("Budżet"), edBudzet);
    if (opis.kamien) {
        ckKamien_Milowy = flaga("ckKamien_Milowy", "Kamień milowy");
        Pozycja(lcgMainControls, QStringLiteral("Kamien_Milowy"), QString(), ckKamien_Milowy)->setCaptionVisible(false);
    }
    ckStatus = flaga("ckStatus", "Zakończony");
    Pozycja(lcgMainControls, QStringLiteral("Status"), QString(), ckStatus)->setCaptionVisible(false);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setCaptionAlignment(Qt::AlignTop);
    vyn::views::TytulFormularza(*this, QString::fromUtf8(edycja ? opis.tytulEdycja : opis.tytulNowy));
    // Despite Pet in their names, both handlers also serve the task form, whose editors are
    // created by this same constructor.
    connect(edProjekt, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_Pet_PrjPropertiesButtonClick(i); });
    connect(edEtap, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_Pet_PetPropertiesButtonClick(i); });
}

TfrEtapEdc::~TfrEtapEdc() = default;

void TfrEtapEdc::PrzypiszKontrolki()
{
    Projekt = new TvynEditId2(edProjekt, QStringLiteral("0"));
    Projekt->SetView(AppIF->Tables.Val(IDX("MI_PRJ")), QStringLiteral("KOD"), QString());
    Etap = new TvynEditId2(edEtap, QStringLiteral("0"));
    Etap->SetView(AppIF->Tables.Val(IDX("MI_PET")), QStringLiteral("KOD"), QString());
    // Midnight of the current day, so the default of both date fields carries no clock time.
    const QDateTime dzis(kln::Teraz().date(), QTime(0, 0));
    TvynDbControlLinks2 m;
    // Keys come from m_opis, so the same code binds to KOD for a stage and to NAZWA for a task.
    m[QLatin1String(m_opis.kod)] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 500, true};
    m[QLatin1String(m_opis.projekt)] = {Projekt, kOpisEtapu, 10, true};
    m[QLatin1String(m_opis.etap)] = {Etap, kOpisEtapu, 10, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisEtapu, 500, true};
    m[QStringLiteral("BUDZET")] = {new TvynDbControl2(edBudzet, QStringLiteral("0"), 0), kOpisEtapu, 12, true};
    m[QStringLiteral("DATA_ROZPOCZECIA")] = {new TvynDbControl2(dtData_Rozpoczecia, AppLog::kNull, dzis), kOpisEtapu, 0,
                                             true};
    m[QStringLiteral("DATA_ZAKONCZENIA")] = {new TvynDbControl2(dtData_Zakonczenia, AppLog::kNull, dzis), kOpisEtapu, 0,
                                             true};
    // The box exists only when m_opis.kamien is set, so this one test also keeps a null column
    // name from being used as a key.
    if (ckKamien_Milowy)
        m[QLatin1String(m_opis.kamien)] = {new TvynDbControl2(ckKamien_Milowy, &TAppInterface::CheckBoxStd, false),
                                           kOpisEtapu, 10, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, &TAppInterface::CheckBoxStd, false), kOpisEtapu, 10,
                                   true};
    RejestrujKontrolki(&m);
}

void TfrEtapEdc::WczytajWartosci(TMapa *wartosci)
{
    // A null map makes the call a no-op. Before any controls are registered the caller gets an
    // empty map, so values left from an earlier call do not survive.
    if (!wartosci)
        return;
    *wartosci = Kontrolki ? Kontrolki->GetValuesFromControls(false) : TMapa();
    // No stage, and no project, are stored as none: a stage without a project is then refused by the
    // required check instead of by the database.
    for (const char *klucz : {m_opis.etap, m_opis.projekt})
        if (AppLog::vynValue(wartosci, QLatin1String(klucz)) == u"0")
            (*wartosci)[QLatin1String(klucz)] = AppLog::kNull;
}

void TfrEtapEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // The layout item is looked up by name and may be missing; the editor itself is therefore set
    // separately below, and the lock holds either way.
    if (auto *pozycja = findChild<w::LayoutItem *>(QStringLiteral("lci") + edProjekt->objectName().mid(2)))
        pozycja->setEnabled(Nowy);
    edProjekt->setEnabled(Nowy);
}

void TfrEtapEdc::edFk_Pet_PrjPropertiesButtonClick(int przycisk)
{
    // Other buttons are ignored: unlike the stage, the project cannot be cleared from here.
    if (przycisk == 0)
        wybierz(Projekt, "MI_PRJ", this);
}

void TfrEtapEdc::edFk_Pet_PetPropertiesButtonClick(int przycisk)
{
    // Button 0 opens the list and keeps the old key on cancel; button 1 empties the picker without
    // a list.
    if (przycisk == 0)
        wybierz(Etap, "MI_PET", this);
    else if (przycisk == 1)
        Etap->SetNullId();
}

TfrPetEdc::TfrPetEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrEtapEdc(kEtap, indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPetEdc"));
}

TfrPzdEdc::TfrPzdEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrEtapEdc(kZadanie, indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPzdEdc"));
}
