// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDokumentyEdc.h"

#include "Convert.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKontrolkiDokumentu.h"
#include "uLogCommon.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Runs the shared part of a numbered document's edit form. The constructor builds the controls and
// loads the row of the document kind; the bindings, the title and the automatic-numbering switch
// then take their defaults from that row. The first show of a new document proposes a number, and
// leaving the date, number or series field rebuilds the code from what the controls hold. While
// automatic numbering is on, this text stands in the number field, and number and code are left
// out of the values handed on.
const QString kAuto = QStringLiteral("Auto");

// The name is read as Latin-1 and the title as UTF-8, so only the title may hold Polish letters.
vyn::widgets::LayoutItem *element(const char *nazwa, const char *tytul, QWidget *kontrolka)
{
    return new vyn::widgets::LayoutItem(QString::fromLatin1(nazwa), QString::fromUtf8(tytul), kontrolka);
}

}   // namespace

TfrDokumentyEdc::TfrDokumentyEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params,
                                 int rodzajDomyslny, int tabela, QWidget *owner)
    : TxfrEdycja(idx, edycja, id, wartosci, params, owner),
      RodzajDomyslny(rodzajDomyslny)
{
    // The controls must exist first: the next line and WczytajDefinicjeDokumentu both write to
    // them. Naglowki must also be set before the kind is loaded, because an edited header's kind
    // is read through it.
    zbuduj();
    laFk_Mgz->setValue(QStringLiteral("0"));
    Naglowki = AppIF ? AppIF->Tables.Val(tabela) : nullptr;
    WczytajDefinicjeDokumentu();
}

TfrDokumentyEdc::~TfrDokumentyEdc() = default;

void TfrDokumentyEdc::zbuduj()
{
    using namespace vyn::widgets;
    using vyn::appforms::edytor;
    const vyn::appforms::KontrolkiDokumentu k = vyn::appforms::kontrolkiDokumentu();
    edNumer = k.edNumer;
    meUwagi = k.meUwagi;
    laFk_Dkm = k.laFk_Dkm;
    laFk_Mgz = k.laFk_Mgz;
    dtData_Wystawienia = edytor<DateEdit>("dtData_Wystawienia", EditKind::Date);
    cbSeria = edytor<ComboBoxEdit>("cbSeria", EditKind::ComboBox);
    meNumer = edytor<CalcEdit>("meNumer", EditKind::Calc);
    // The field stays closed until UstawNumer decides whether a number may be typed.
    meNumer->setEnabled(false);
    sbAutonumerowanie = new QToolButton();
    sbAutonumerowanie->setObjectName(QStringLiteral("sbAutonumerowanie"));
    sbAutonumerowanie->setText(kAuto);
    sbAutonumerowanie->setToolTip(QStringLiteral("Automatyczna numeracja"));
    sbAutonumerowanie->setCheckable(true);   // alone in its group: it may be up

    auto *naglowek = new LayoutGroup(QStringLiteral("lcgDokument"), LayoutGroup::Horizontal);
    auto *lewa = new LayoutGroup(QStringLiteral("lcgMainHeaderLeftControls"), LayoutGroup::Vertical);
    auto *prawa = new LayoutGroup(QStringLiteral("lcgMainHeaderRightControls"), LayoutGroup::Vertical);
    lewa->addItem(element("lciData_Wystawienia", "Data wystawienia", dtData_Wystawienia));
    prawa->addItem(element("lciSeria", "Seria dokumentu", cbSeria));
    naglowek->addItem(lewa, 1);
    naglowek->addItem(prawa, 1);
    lcgMainHeaderControls->addItem(naglowek);

    auto *numer = new LayoutGroup(QStringLiteral("lcMainGroup1"), LayoutGroup::Horizontal);
    numer->addItem(element("lciNumer", "Numer", meNumer), 1);
    numer->addItem(sbAutonumerowanie);
    numer->addItem(edNumer, 2);
    auto *uwagi = new LayoutGroup(QStringLiteral("lcMainGroup2"), LayoutGroup::Vertical);
    auto *lciUwagi = element("lciUwagi", "Uwagi", meUwagi);
    lciUwagi->setFillsVertically(true);
    uwagi->addItem(lciUwagi, 1);
    uwagi->addItem(laFk_Dkm);
    uwagi->addItem(laFk_Mgz);
    lcgMainControls->addItem(numer);
    lcgMainControls->addItem(uwagi, 1);

    // `clicked` comes from the user's click and not from setChecked, so setting the switch in
    // UstawKontrolkiWspolne does not generate a number; the first show does that.
    connect(sbAutonumerowanie, &QToolButton::clicked, this, [this] { sbAutonumerowanieClick(); });
    for (EditorWidget *e : {static_cast<EditorWidget *>(dtData_Wystawienia), static_cast<EditorWidget *>(meNumer)})
        connect(e, &EditorWidget::editingFinished, this, [this] { dtData_WystawieniaExit(); });
    // Focus and mouse events go to the inner input widget, not to the editor around it, so the
    // filter has to sit there.
    cbSeria->inputWidget()->installEventFilter(this);
}

// ---- the kind ----

void TfrDokumentyEdc::WczytajDefinicjeDokumentu()
{
    QString rodzaj;
    // An edited document's kind comes from its stored header, so the caller's parameters cannot
    // change it.
    if (TrybEdycji) {
        if (Naglowki)
            Naglowki->SelectFieldPk(rodzaj, QStringLiteral("FK_DKM"), IdRekordu);
    } else {
        // The kind of a new header: the caller's parameter, else the values it enters the header with.
        rodzaj =
            AppLog::vynValue(Params, QStringLiteral("FK_DKM"), AppLog::vynValue(Wartosci, QStringLiteral("FK_DKM")));
        laFk_Dkm->setValue(rodzaj);
    }
    // Catches each way of ending without a kind: no header table, no stored value, or a new
    // document whose caller named none.
    if (rodzaj.isEmpty()) {
        rodzaj = QString::number(RodzajDomyslny);
        laFk_Dkm->setValue(rodzaj);
    }
    // Rodzaj is a reference to the base's DaneRekordu, so this empties that map too.
    Rodzaj.clear();
    // Without the table of kinds the row holds its ID alone, and the title, default series and
    // numbering switch have nothing to draw on.
    if (TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_DKM"))) : nullptr)
        dokumenty->SelectRecordPk(&Rodzaj, rodzaj, true);
    else
        Rodzaj[QStringLiteral("ID")] = rodzaj;
}

// ---- bindings ----

void TfrDokumentyEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    RejestrujKontrolki(&m);
}

void TfrDokumentyEdc::PrzypiszKontrolkiWspolne(TvynDbControlLinks2 &linki)
{
    const QString pusta = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QString();
    // The application's date goes before the system clock, which serves only when the former is
    // missing or invalid.
    const QDateTime dzis = AppData && AppData->Data.isValid() ? AppData->Data : QDateTime::currentDateTime();
    // Relies on the constructor having put a new document's kind into the label; an empty value
    // turns into "0" in the FK_DKM link below.
    const QString rodzaj = vyn::rtl::VarToStr(laFk_Dkm->value());
    linki[QStringLiteral("DATA_WYSTAWIENIA")] = {new TvynDbControl2(dtData_Wystawienia, pusta, dzis),
                                                 QStringLiteral("Data wystawienia"), -1, true};
    linki[QStringLiteral("NUMER")] = {new TvynDbControl2(meNumer, QStringLiteral("1"), 0), QStringLiteral("Numer"), 10,
                                      true};
    // The kind is read before the controls are bound: its default series is the series' default.
    linki[QStringLiteral("SERIA")] = {
        new TvynDbControl2(cbSeria, AppLog::vynValue(&Rodzaj, QStringLiteral("SERIA_DOMYSLNA")), true),
        QStringLiteral("Seria"), 6, true};
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edNumer, QString(), 0), QStringLiteral("Numer dokumentu"), 35,
                                    false};
    linki[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("opis..."), 500, true};
    // A new document keeps the kind the form resolved.
    linki[QStringLiteral("FK_DKM")] = {new TvynDbControl2(laFk_Dkm, rodzaj.isEmpty() ? QStringLiteral("0") : rodzaj),
                                       QStringLiteral("opis..."), 10, true};
}

void TfrDokumentyEdc::WczytajWartosciWspolne(TMapa &wartosci) const
{
    // Number and code go together because the code is built from the number; what the form shows
    // is then only a placeholder. Call this after the map has been filled, since it can remove
    // only what is already there.
    if (!sbAutonumerowanie->isChecked())
        return;
    wartosci.erase(QStringLiteral("NUMER"));
    wartosci.erase(QStringLiteral("KOD"));
}

// ---- creation ----

void TfrDokumentyEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // This virtual call stands here and not in the constructor, where it would not reach a derived
    // form's override.
    UstawKontrolki();
    // The preview parameter wins over the new/edit state. With signature `FV` and name `Faktura`,
    // a new document's title reads ` · NOWY DOKUMENT FV ( Faktura ) · `.
    const QString tryb = parametrWlaczony(QStringLiteral("_@PODGLAD")) ? QStringLiteral(" · PODGLĄD DOKUMENTU ")
        : Nowy                                                         ? QStringLiteral(" · NOWY DOKUMENT ")
                                                                       : QStringLiteral(" · EDYCJA DOKUMENTU ");
    stxTytul->setText(tryb + AppLog::vynValue(&Rodzaj, QStringLiteral("SYGNATURA")) + QStringLiteral(" ( ")
                      + AppLog::vynValue(&Rodzaj, QStringLiteral("NAZWA")) + QStringLiteral(" ) · "));
    stxTytul->adjustSize();
}

void TfrDokumentyEdc::UstawKontrolki()
{}

void TfrDokumentyEdc::UstawKontrolkiWspolne()
{
    // A stored document keeps its number: with the switch off and locked, WczytajWartosciWspolne
    // leaves NUMER and KOD in the values.
    if (!Nowy) {
        sbAutonumerowanie->setChecked(false);
        sbAutonumerowanie->setEnabled(false);
        return;
    }
    // A missing or non-numeric setting counts as 0, which leaves automatic numbering off.
    sbAutonumerowanie->setChecked(vyn::rtl::StrToIntDef(AppLog::vynValue(&Rodzaj, QStringLiteral("AUTONUMEROWANIE")), 0)
                                  != 0);
    const auto *seria = qobject_cast<const QComboBox *>(cbSeria->inputWidget());
    const QString seriaUzytkownika =
        AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("DKM_SERIA_DOMYSLNA")) : QString();
    // The user's own default series only fills a gap; a series already in the field, such as the
    // kind's default, stays.
    if (seria && seria->currentText().isEmpty() && !seriaUzytkownika.isEmpty() && Kontrolki)
        Kontrolki->SetValueToControl(QStringLiteral("SERIA"), seriaUzytkownika);
}

void TfrDokumentyEdc::FormShow()
{
    // Reads the switch and the series, so UstawKontrolkiWspolne must have run before the first
    // show.
    if (Nowy)
        UstawNumer();
}

void TfrDokumentyEdc::showEvent(QShowEvent *event)
{
    TxfrEdycja::showEvent(event);
    // Qt sends this event on each show, so without the flag hiding and showing the form again
    // would replace a number the user had typed.
    if (!m_pokazany) {
        m_pokazany = true;
        FormShow();
    }
}

// ---- number and code ----

void TfrDokumentyEdc::UstawNumer()
{
    if (sbAutonumerowanie->isChecked()) {
        meNumer->setText(kAuto);
        meNumer->setEnabled(false);
    } else {
        meNumer->setValue(GenerujNumerDokumentu());
        meNumer->setEnabled(true);
    }
    // Must come last, as the code is made from the text meNumer holds by now, in both branches.
    GenerujKodDokumentu();
}

void TfrDokumentyEdc::sbAutonumerowanieClick()
{
    // A checkable button changes its state before it emits `clicked`, so UstawNumer already sees
    // the new setting.
    UstawNumer();
}

QDateTime TfrDokumentyEdc::DataWystawienia() const
{
    // The time of day is cut to midnight, so numbering and code depend on the day alone.
    return QDateTime(dtData_Wystawienia->value().toDate(), QTime(0, 0));
}

int TfrDokumentyEdc::GenerujNumerDokumentu()
{
    const QString seria = qobject_cast<const QComboBox *>(cbSeria->inputWidget())->currentText();
    return LogCommon::NumerDokumentu(Naglowki, &Rodzaj, DataWystawienia(), vyn::rtl::VarToStr(laFk_Mgz->value()),
                                     seria);
}

void TfrDokumentyEdc::GenerujKodDokumentu()
{
    edNumer->setText(KodDokumentu(meNumer->text()));
}

// Takes the number as an argument, so a code can be formed for another number without touching the
// editors.
QString TfrDokumentyEdc::KodDokumentu(const QString &numer)
{
    const QString seria = qobject_cast<const QComboBox *>(cbSeria->inputWidget())->currentText();
    return LogCommon::FormatNumeruDokumentu(&Rodzaj, numer, DataWystawienia(), vyn::rtl::VarToStr(laFk_Mgz->value()),
                                            seria);
}

void TfrDokumentyEdc::dtData_WystawieniaExit()
{
    // Rebuilds the code only; the number stays as it is, so one typed by hand survives a change of
    // date or series.
    GenerujKodDokumentu();
}

void TfrDokumentyEdc::WczytajSerie()
{
    auto *lista = qobject_cast<QComboBox *>(cbSeria->inputWidget());
    if (m_serieWczytane || !Naglowki || !lista)
        return;
    // Set before the read, so a further focus or mouse event cannot start a second load.
    m_serieWczytane = true;
    vyn::data::StringList serie;
    Naglowki->SelectListWhere(&serie, QStringLiteral("SERIA"), QString(), false, true, false);
    const QSignalBlocker cisza(lista);
    // The first item added to an empty combo box becomes current and would replace the typed text,
    // so the text is kept here and put back after the loop. The blocker above hides these passing
    // changes from listeners.
    const QString tekst = lista->currentText();
    for (const vyn::data::StringItem &s : serie)
        if (!s.text.isEmpty())
            lista->addItem(s.text);
    lista->setEditText(tekst);
}

bool TfrDokumentyEdc::eventFilter(QObject *obiekt, QEvent *event)
{
    if (cbSeria && obiekt == cbSeria->inputWidget()) {
        const QEvent::Type rodzaj = event->type();
        // Leaving the series field counts as the end of its editing, as editingFinished does for
        // date and number. The other events fill the list before the combo box handles them, so a
        // popup or a wheel step already finds the series.
        if (rodzaj == QEvent::FocusOut)
            dtData_WystawieniaExit();
        else if (rodzaj == QEvent::FocusIn || rodzaj == QEvent::MouseButtonPress || rodzaj == QEvent::Wheel)
            WczytajSerie();
    }
    // The event is never swallowed here; the combo box still gets it unless the base decides
    // otherwise.
    return TxfrEdycja::eventFilter(obiekt, event);
}
