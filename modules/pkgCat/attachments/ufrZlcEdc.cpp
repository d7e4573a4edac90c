// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrZlcEdc.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogZlc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace {

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the edit form for an attachment version, which also serves saved layouts when
// ANALIZY_UKLADY is "1". The constructor creates every editor for both uses, since the kind is
// settled later: PrzypiszKontrolki binds fields to editors, and BeforeShow hides or disables what
// does not fit. On the way back WczytajWartosci lets the base collect the values and then corrects
// those that the editors cannot supply as they stand.
const QString kOpisZlcEdc = QStringLiteral("opis...");

// The caption is decoded as UTF-8 because it holds Polish letters. The lambda keeps just the
// pointer, so podpis should be a string literal, as in both calls.
w::CheckBoxEdit *poleZlcEdc(const char *nazwa, const char *podpis)
{
    return Edytor<w::CheckBoxEdit>(QLatin1String(nazwa), w::EditKind::CheckBox, [podpis](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis);
    });
}

// The editor's value is mapped to a state by its own item, so callers need not know which values
// stand for checked.
bool zaznaczony(const w::CheckBoxEdit *ck)
{
    return ck->item()->checkState(ck->value()) == w::CheckState::Checked;
}

// An item name that is not found is passed over silently, so a renamed item would simply stay
// enabled.
void wlaczZlcEdc(QWidget *forma, const char *pozycja, bool wlaczona)
{
    if (QWidget *p = forma->findChild<QWidget *>(QLatin1String(pozycja)))
        p->setEnabled(wlaczona);
}

}   // namespace

TfrZlcEdc::TfrZlcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frZlcEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    edRozmiar_Pliku = Edytor<w::TextEdit>(QStringLiteral("edRozmiar_Pliku"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Rozmiar_Pliku"), QStringLiteral("Rozmiar pliku"), edRozmiar_Pliku);
    edNazwa_Pliku = Edytor<w::TextEdit>(QStringLiteral("edNazwa_Pliku"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa_Pliku"), QStringLiteral("Nazwa pliku"), edNazwa_Pliku);
    laWlasciciel = Edytor<w::LabelEdit>(QStringLiteral("laWlasciciel"), w::EditKind::Label);
    // Kept out of sight, this label still gives FK_ZLC_UZT_WLASCICIEL a control to bind to.
    Pozycja(lcgMainControls, QStringLiteral("Wlasciciel"), QString(), laWlasciciel)->setVisible(false);
    ckPrywatny = poleZlcEdc("ckPrywatny", "Prywatny");
    Pozycja(lcgMainControls, QStringLiteral("Prywatny"), QStringLiteral("Status"), ckPrywatny);
    ckStatus = poleZlcEdc("ckStatus", "ustaw układ jako domyślny");
    Pozycja(lcgMainControls, QStringLiteral("Domyslny"), QStringLiteral("Domyślny"), ckStatus);
    tytul(edycja ? QStringLiteral(" · EDYCJA ZAŁĄCZNIKA · ") : QStringLiteral(" · NOWY ZAŁĄCZNIK · "));
}

void TfrZlcEdc::tytul(const QString &tekst)
{
    stxTytul->setText(tekst);
    stxTytul->adjustSize();
    // The width comes from the adjusted caption plus the help button, so the title is not cut off.
    // BeforeShow calls this again for layouts, and the new minimum replaces the old one.
    lcgMainControls->setMinimumWidth(stxTytul->width() + btPomoc->sizeHint().width());
}

bool TfrZlcEdc::uklad() const
{
    return AppLog::vynValue(Params, QStringLiteral("ANALIZY_UKLADY"), QStringLiteral("0")) == u"1";
}

void TfrZlcEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), kOpisZlcEdc, 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisZlcEdc, 1000, true};
    m[QStringLiteral("ROZMIAR_PLIKU")] = {new TvynDbControl2(edRozmiar_Pliku, QString(), 0), kOpisZlcEdc, 10, true};
    m[QStringLiteral("NAZWA_PLIKU")] = {new TvynDbControl2(edNazwa_Pliku, QString(), 0), kOpisZlcEdc, 256, true};
    m[QStringLiteral("NOWY")] = {new TvynDbQCheckBox2(ckNowy, true), kOpisZlcEdc, 10, true};
    m[QStringLiteral("FK_ZLC_UZT_WLASCICIEL")] = {new TvynDbControl2(laWlasciciel, QString()), kOpisZlcEdc, 10, true};
    m[QStringLiteral("ZLC_PRYWATNY")] = {new TvynDbControl2(ckPrywatny, &TAppInterface::CheckBoxStd, false),
                                         kOpisZlcEdc, 10, true};
    // STATUS gets a control only for a layout; for an ordinary attachment this form does not bind
    // the field at all.
    if (uklad())
        m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, &TAppInterface::CheckBoxStd, false), kOpisZlcEdc,
                                       10, true};
    RejestrujKontrolki(&m);
}

void TfrZlcEdc::BeforeShow()
{
    if (uklad()) {
        // The constructor has already set an attachment title, so layouts replace it here.
        tytul(TrybEdycji ? QStringLiteral(" · EDYCJA UKŁADU · ") : QStringLiteral(" · NOWY UKŁAD · "));
        for (const char *pozycja : {"lciNazwa_Pliku", "lciRozmiar_Pliku", "lciPrywatny"})
            w::LayoutGroup::setItemVisible(this, QLatin1String(pozycja), false);
    } else {
        w::LayoutGroup::setItemVisible(this, QStringLiteral("lciDomyslny"), false);
        // Without the right the private mark stays visible but cannot be changed.
        wlaczZlcEdc(this, "lciPrywatny",
                    LogCommon::Uprawnienie(QStringLiteral("UPR_QVR_OPR"), QStringLiteral("UPRAWNIENIA_MODULY")));
    }
    TxfrEdycja::BeforeShow();
    // Done after the base call, on the value the editor holds by then. From here on it shows
    // converted text rather than the plain size, which is why WczytajWartosci drops the field.
    edRozmiar_Pliku->setValue(LogCommon::ConvertFileSize(edRozmiar_Pliku->value().toString()));
    wlaczZlcEdc(this, "lciNazwa_Pliku", false);
    wlaczZlcEdc(this, "lciRozmiar_Pliku", false);
}

void TfrZlcEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // The base accepts the call first; with no map there is nothing to correct.
    if (!wartosci)
        return;
    // The size editor holds display text, so its value must not reach the record. NOWY is then
    // forced to "0" whatever its checkbox shows.
    wartosci->erase(QStringLiteral("ROZMIAR_PLIKU"));
    (*wartosci)[QStringLiteral("NOWY")] = QStringLiteral("0");
    // Only a new layout takes the logged-in user as owner; otherwise the collected owner stays.
    // ZLC_PRYWATNY is then read from the checkbox itself, so any state but checked gives "0".
    if (AppLog::vynValue(Params, QStringLiteral("NOWY_UKLAD"), QStringLiteral("0")) == u"1")
        (*wartosci)[QStringLiteral("FK_ZLC_UZT_WLASCICIEL")] = LogZlc::Uzytkownik();
    (*wartosci)[QStringLiteral("ZLC_PRYWATNY")] = zaznaczony(ckPrywatny) ? QStringLiteral("1") : QStringLiteral("0");
}
