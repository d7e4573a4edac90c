// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDfnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits the header of a dunning document: contractor, currency, interest and the limits for
// choosing receivables. The constructor makes the editors and lays them out, and PrzypiszKontrolki
// then binds them to the columns together with the controls shared by all document forms.
// UstawFormatke decides which editors are open from the document kind and the interest mode; it
// runs before showing and again at each change of the mode.
const QString kOpisDfn = QStringLiteral("opis...");

// An editor with its unit's label after it, as one layout item.
void zJednostka(w::LayoutGroup *grupa, const QString &nazwa, const QString &podpis, QWidget *edytor,
                const QString &jednostka, QWidget *rodzic)
{
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcg") + nazwa, w::LayoutGroup::Horizontal);
    Pozycja(wiersz, nazwa, podpis, edytor);
    // The label is a child of rodzic, which therefore deletes it; its name is built from the
    // editor's, such as laStopa_Jednostka.
    auto *etykieta = new QLabel(jednostka, rodzic);
    etykieta->setObjectName(QStringLiteral("la") + nazwa + QStringLiteral("_Jednostka"));
    wiersz->addItem(etykieta);
    grupa->addItem(wiersz);
}

}   // namespace

// Reminder ("PON") is the document kind handed to the base form. UstawFormatke still reads the
// kind from laFk_Dkm, since a note uses this form too.
TfrDfnEdc::TfrDfnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("PON")),
                      IDX("MI_DFN"), owner)
{
    setObjectName(QStringLiteral("frDfnEdc"));
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    cbFk_Wlt = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Wlt"), w::EditKind::ComboBox,
                                       [](w::EditProperties &e) { e.fixedList = true; });
    rgOdsetki =
        Edytor<w::RadioGroupEdit>(QStringLiteral("rgOdsetki"), w::EditKind::RadioGroup, [](w::EditProperties &p) {
            // The numbers are the values bound to SPOSOB_NAL_ODSETEK. UstawFormatke leaves the
            // rate open only for 0, so renumbering the choices would change that rule.
            p.choices = {{0, QStringLiteral("Umowne"), -1}, {1, QStringLiteral("Ustawowe"), -1}};
            p.extra[QStringLiteral("Columns")] = QStringLiteral("2");
        });
    meStopa = vyn::views::Kalkulator(QStringLiteral("meStopa"), "cxerProcent");
    meMin_Zwloka = vyn::views::Kalkulator(QStringLiteral("meMin_Zwloka"), "cxerIloscCalkowita");
    meMin_Kwota = vyn::views::Kalkulator(QStringLiteral("meMin_Kwota"), "cxerKwota");
    ckWezwanie = Edytor<w::CheckBoxEdit>(QStringLiteral("ckWezwanie"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Uwzględnij dokumenty z wcześniejszych wezwań");
    });

    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Wlt"), QStringLiteral("Waluta"), cbFk_Wlt);
    auto *odsetki = new w::LayoutGroup(QStringLiteral("lcgOdsetki"), w::LayoutGroup::Vertical);
    odsetki->setCaption(QStringLiteral(" Odsetki "));
    Pozycja(odsetki, QStringLiteral("Odsetki"), QString(), rgOdsetki)->setCaptionVisible(false);
    zJednostka(odsetki, QStringLiteral("Stopa"), QStringLiteral("Stopa odsetek"), meStopa, QStringLiteral("%"), this);
    lcgMainControls->addItem(odsetki);
    auto *opcje = new w::LayoutGroup(QStringLiteral("lcgOpcje"), w::LayoutGroup::Vertical);
    opcje->setCaption(QStringLiteral("Opcje"));
    zJednostka(opcje, QStringLiteral("Min_Zwloka"), QStringLiteral("Minimalna zwłoka"), meMin_Zwloka,
               QStringLiteral("Dni"), this);
    Pozycja(opcje, QStringLiteral("Min_Kwota"), QStringLiteral("Min. kwota odstetek"), meMin_Kwota);
    Pozycja(opcje, QStringLiteral("Wezwanie"), QString(), ckWezwanie)->setCaptionVisible(false);
    lcgMainControls->addItem(opcje);

    // Only the first button of the editor opens the contractor list; other indexes are ignored.
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) {
        if (i == 0)
            edFk_KntPropertiesButtonClick();
    });
    // Switching between contractual and statutory interest opens or closes the rate at once.
    connect(rgOdsetki, &w::EditorWidget::valueChanged, this, [this] { UstawFormatke(); });
}

TfrDfnEdc::~TfrDfnEdc() = default;

void TfrDfnEdc::PrzypiszKontrolki()
{
    // An unchosen contractor is held as "0", the very value LogDfn::SprawdzPoprawnosc refuses.
    m_kontrahent = new TvynEditId2(edFk_Knt, QStringLiteral("0"));
    // The base currency from the system settings is the starting value.
    m_waluta = new TvynComboBoxId2(cbFk_Wlt, QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))), false);
    TvynDbControlLinks2 m;
    // The shared controls and this form's own go into one map, which is registered once at the
    // end. A column named in both would keep the control added later.
    PrzypiszKontrolkiWspolne(m);
    const auto dolacz = [&m](const char *pole, TvynDbControl2 *k, int dlugosc) {
        m[QLatin1String(pole)] = {k, kOpisDfn, dlugosc, true};
    };
    dolacz("FK_KNT", m_kontrahent, 10);
    dolacz("SPOSOB_NAL_ODSETEK", new TvynDbControl2(rgOdsetki, 0), 10);
    dolacz("STOPA", new TvynDbControl2(meStopa, QStringLiteral("0"), 0), 18);
    dolacz("FK_WLT", m_waluta, 10);
    dolacz("MIN_ZWLOKA", new TvynDbControl2(meMin_Zwloka, QStringLiteral("0"), 0), 10);
    dolacz("MIN_KWOTA", new TvynDbControl2(meMin_Kwota, QStringLiteral("0"), 0), 18);
    dolacz("PON_WSZYSTKIE", new TvynDbControl2(ckWezwanie, &TAppInterface::CheckBoxStd, false), 10);
    RejestrujKontrolki(&m);
    // The lookups are attached after registration; both show KOD of the chosen record while the
    // bound column holds its id.
    m_kontrahent->SetView(vyn::views::Tabela(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
    m_waluta->SetView(vyn::views::Tabela(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QString());
}

void TfrDfnEdc::WczytajWartosci(TMapa *wartosci)
{
    // Null values leave the form as it is. The check has to come first because the map is
    // dereferenced below.
    if (!wartosci)
        return;
    // TxfrEdycja is called directly, and the part common to documents follows from
    // WczytajWartosciWspolne.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
}

void TfrDfnEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrDfnEdc::BeforeShow()
{
    TfrDokumentyEdc::BeforeShow();
    // Runs after the base has prepared the form, so that the kind and interest mode in the editors
    // decide what is open.
    UstawFormatke();
}

void TfrDfnEdc::UstawFormatke()
{
    // Without the kind's control the document is treated as not being a reminder.
    const bool wezwanie = laFk_Dkm
        && laFk_Dkm->value().toString().trimmed()
            == QString::number(LogCommon::DokumentSystemowy(QStringLiteral("PON")));
    // The minimum interest amount is open only for notes. The option to include documents from
    // earlier reminders works the other way: ticked and open for a reminder, cleared and closed
    // for a note.
    meMin_Kwota->setEnabled(!wezwanie);
    ckWezwanie->setValue(wezwanie);
    ckWezwanie->setEnabled(wezwanie);
    // Mode 0, contractual interest, needs a rate from the user; with mode 1 the field is closed.
    meStopa->setEnabled(rgOdsetki->value().toInt() == 0);
}

void TfrDfnEdc::edFk_KntPropertiesButtonClick()
{
    // The contractor's control exists only once PrzypiszKontrolki has run; before that a click
    // does nothing.
    if (!m_kontrahent)
        return;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    m_kontrahent->ChangeId(vyn::views::Wybierz(IDX("MI_KNT"), p, this));
}
