// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMprEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <QToolButton>

namespace {

using vyn::widgets::ButtonEdit;
using vyn::widgets::CheckBoxEdit;
using vyn::widgets::EditKind;

CheckBoxEdit *poleMprEdc(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *etykieta)
{
    auto *ck = mch::Edytor<CheckBoxEdit>(QStringLiteral("ck") + QLatin1String(nazwa), EditKind::CheckBox);
    mch::Pozycja(grupa, QLatin1String(nazwa), QString::fromUtf8(etykieta), ck);
    return ck;
}

// A read-only id field whose pick button is hidden: the pair is fixed by the caller.
ButtonEdit *poleId(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *etykieta)
{
    auto *be = mch::Edytor<ButtonEdit>(QStringLiteral("beEd") + QLatin1String(nazwa), EditKind::ButtonEdit, 1);
    mch::Pozycja(grupa, QLatin1String(nazwa), QString::fromUtf8(etykieta), be);
    return be;
}

void ukryjPrzyciski(ButtonEdit *be)
{
    for (QToolButton *przycisk : be->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        przycisk->hide();
}

TvynDbControl2 *zaznaczone(CheckBoxEdit *ck)
{
    return new TvynDbControl2(ck, &TAppInterface::CheckBoxStd, true);
}

void ustawZaznaczenie(TvynDbControls2 *kontrolki, const QString &kolumna, bool zaznaczone)
{
    kontrolki->SetValueToControl(kolumna, zaznaczone ? QStringLiteral("1") : QStringLiteral("0"));
}

}   // namespace

TfrMprEdc::TfrMprEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::widgets::LayoutGroup;
    beEdPracownik = poleId(lcgMainControls, "Pracownik", "Pracownik");
    beEdObiekt = poleId(lcgMainControls, "Obiekt", "Obiekt");
    auto *odpowiedzialny = new LayoutGroup(QStringLiteral("lcgOdpowiedzialny"), LayoutGroup::Horizontal);
    odpowiedzialny->setCaption(QStringLiteral("Pracownik odpowiedzialny za"));
    lcgMainControls->addItem(odpowiedzialny);
    ckNaprawy = poleMprEdc(odpowiedzialny, "Naprawy", "Naprawy");
    ckPrzeglady = poleMprEdc(odpowiedzialny, "Przeglady", "Przeglądy");
    ckRemonty = poleMprEdc(odpowiedzialny, "Remonty", "Remonty");
    ckKonserwacje = poleMprEdc(odpowiedzialny, "Konserwacje", "Konserwacje");
    meUwagi = mch::Edytor<vyn::widgets::MemoEdit>(QStringLiteral("meUwagi"), EditKind::Memo);
    mch::Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi)->setFillsVertically(true);
    ckPowiadomienie = poleMprEdc(lcgMainControls, "Powiadomienie", "Powiadamiaj e-mailem o awariach");
    mch::UstawTytul(this,
                    edycja ? QStringLiteral(" · EDYCJA POWIAZANIA PRACOWNIKA Z OBIEKTEM · ")
                           : QStringLiteral(" · NOWE POWIAZANIE PRACOWNIKA Z OBIEKTEM · "));
    connect(beEdPracownik, &ButtonEdit::buttonClicked, this, &TfrMprEdc::beEdPracownikPropertiesButtonClick);
}

void TfrMprEdc::PrzypiszKontrolki()
{
    m_pracownik = new TvynEditId2(beEdPracownik, QStringLiteral("0"));
    m_pracownik->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    m_obiekt = new TvynEditId2(beEdObiekt, QStringLiteral("0"));
    m_obiekt->SetView(AppIF->Tables.Val(IDX("MI_MSZ")), QStringLiteral("KOD"), QString());
    ukryjPrzyciski(beEdPracownik);
    ukryjPrzyciski(beEdObiekt);

    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_MPR_PRC")] = {m_pracownik, QStringLiteral("Pracownik"), 10, true};
    m[QStringLiteral("FK_MPR_MSZ")] = {m_obiekt, QStringLiteral("Obiekt"), 10, true};
    m[QStringLiteral("ODP_NAPRAWY")] = {zaznaczone(ckNaprawy), QStringLiteral("Naprawy"), 0, true};
    m[QStringLiteral("ODP_PRZEGLADY")] = {zaznaczone(ckPrzeglady), QStringLiteral("Przeglądy"), 0, true};
    m[QStringLiteral("ODP_REMONTY")] = {zaznaczone(ckRemonty), QStringLiteral("Remonty"), 0, true};
    m[QStringLiteral("ODP_KONSERWACJE")] = {zaznaczone(ckKonserwacje), QStringLiteral("Konserwacje"), 0, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("Uwagi"), 500, true};
    m[QStringLiteral("POWIADOMIENIE_MAIL_AWARIA")] = {zaznaczone(ckPowiadomienie),
                                                      QStringLiteral("Powiadamiaj e-mailem o awariach"), 0, true};
    RejestrujKontrolki(&m);
}

void TfrMprEdc::BeforeShow()
{
    const int pracownikow = AppLog::vynIntValue(Params, QStringLiteral("PRC_COUNT"), 0);
    const int obiektow = AppLog::vynIntValue(Params, QStringLiteral("MSZ_COUNT"), 0);
    if (pracownikow > 1)
        beEdPracownik->setText(QStringLiteral("Wielu pracowników (") + QString::number(pracownikow) + u')');
    if (obiektow > 1)
        beEdObiekt->setText(QStringLiteral("Wiele obiektów (") + QString::number(obiektow) + u')');
    if (Nowy && Kontrolki) {
        ustawZaznaczenie(Kontrolki.get(), QStringLiteral("POWIADOMIENIE_MAIL_AWARIA"), false);
        for (const char *kolumna : {"ODP_NAPRAWY", "ODP_PRZEGLADY", "ODP_REMONTY", "ODP_KONSERWACJE"})
            ustawZaznaczenie(Kontrolki.get(), QLatin1String(kolumna), true);
    }
}

void TfrMprEdc::beEdPracownikPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0 || !m_pracownik)
        return;
    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("TYLKO_AKTYWNI"), QStringLiteral("1")}};
    const int id = mch::Wybierz(IDX("MI_PRC"), wybor, this);
    if (id <= 0)
        return;
    if (!mch::PracownikAktywny(id))
        return;
    m_pracownik->ChangeId(id);
}

#include "moc_ufrMprEdc.cpp"
