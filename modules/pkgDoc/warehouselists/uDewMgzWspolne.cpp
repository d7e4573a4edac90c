// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDewMgzWspolne.h"

#include "FilterCriteria.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppBrakFunkcji.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uvynZakladki.h"
#include "ufmDokumentyLst.h"
#include "uxfmKolumny.h"
#include "vynStringList.h"

#include <QStringList>
#include <QTabWidget>
#include <QWidget>

namespace doc::mgz {

namespace {

// One constant for the test in TrybCzesci and the write in OznaczCzesci, so a record's parameters
// carry the same key as the list's.
const QString kCzesci = QStringLiteral("MAGAZYN_CZESCI_UR");

}   // namespace

// Call it once the columns are in the grid: both steps work on the columns tvMain already has.
void Sumy(TxfmListaBazowa &lista, std::initializer_list<const char *> kwoty)
{
    SumyListy(*lista.tvMain, "KOD", kwoty);
    vyn::widgets::applyRepository(*lista.tvMain, TAppRepozytoria::cxerMain());
}

void Zakladki(TfmDokumentyLst &lista, const std::vector<Zakladka> &zakladki)
{
    // The tab set is made on the first call only; a later call adds its pages to the same one.
    if (!lista.Zakladki)
        lista.Zakladki = std::make_unique<TvynZakladki>(lista.pcDetails);
    if (!AppIF)
        return;
    // An entry without a page, or whose frame is not registered in ListFrames, is passed over
    // silently, and the other pages still get their lists.
    for (const Zakladka &z : zakladki)
        if (z.strona && AppIF->ListFrames.Val(z.ramka))
            lista.Zakladki->RejestrujRamke(lista.dsMain.get(), z.ramka, z.logika, z.widok, z.parametry, z.strona,
                                           LogCommon::GetTabIndex(lista.pcDetails, z.strona), QStringLiteral("ID"));
}

void FiltrSygnatury(TfmDokumentyLst &lista, const QString &sygnatura)
{
    const QString pole = QStringLiteral("DKM_SYGNATURA");
    if (sygnatura.isEmpty() || lista.ZnajdzKolumne(pole) < 0)
        return;
    namespace w = vyn::widgets;
    // A copy of the grid's filter is edited and then set back as a whole. korzen refers into that
    // copy, so the condition added through it is part of what setFilter receives.
    w::FilterItemList filtr = lista.tvMain->filter();
    // When the first item is itself a list, the condition joins that inner list: [[A, B]] becomes
    // [[A, B, signature]]. An empty or flat filter takes it at the top level: [] becomes
    // [signature].
    w::FilterItemList &korzen = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list : filtr;
    korzen.addCondition({QStringLiteral("tvMain") + pole, pole, w::FilterOperator::Equal, sygnatura, sygnatura});
    lista.tvMain->setFilter(filtr);
}

void UzupelnijKlucze(TfmDokumentyLst &lista, const QString &kierunek, const char *rodzaj)
{
    const std::pair<QString, QString> klucze[] = {
        {QStringLiteral("FK_MGZ"), Magazyn(lista)},
        {QStringLiteral("DKM_KIERUNEK"), kierunek},
        {QStringLiteral("DKM_TYP"), QString::number(LogCommon::DokumentSystemowy(QLatin1String(rodzaj)))},
    };
    // Each key is tested by itself, and a key present with an empty value counts as given. Params
    // is tested anew on each turn, as it may be null at the start.
    for (const auto &[klucz, wartosc] : klucze)
        if (!lista.Params || lista.Params->count(klucz) == 0)
            lista.SetParam(klucz, wartosc);
}

bool TrybCzesci(const TfmDokumentyLst &lista)
{
    // count comes before at, which throws for a missing key. Only the exact text "1" switches the
    // mode on.
    return lista.Params && lista.Params->count(kCzesci) && lista.Params->at(kCzesci) == u"1";
}

void OznaczCzesci(const TfmDokumentyLst &lista, TAppMapa *params)
{
    // Outside spare-parts mode the key is left untouched, not cleared, so a mark the caller put
    // into params survives.
    if (params && TrybCzesci(lista))
        (*params)[kCzesci] = QStringLiteral("1");
}

QString Magazyn(const TfmDokumentyLst &lista)
{
    return QString::number(lista.Magazyny ? lista.Magazyny->GetId() : 0);
}

int Wykonaj(TfmDokumentyLst &lista, const Polecenie &p, const TAppMapa &dodatkowe)
{
    // The current id is read only when the command needs a record. With prog 1 and no current
    // record (id 0) nothing runs and 0 is returned; with prog 0 the operation runs with id 0.
    const int id = p.prog > 0 ? lista.rdMain->xIdRekordu() : 0;
    if ((p.prog > 0 && id < p.prog) || !lista.LogicObject)
        return 0;
    TAppMapa parametry;
    for (const auto &[klucz, wartosc] : p.parametry)
        parametry[QLatin1String(klucz)] = QString::fromUtf8(wartosc);
    // Copied after the command's own parameters, so on the same key the caller's value replaces
    // the one from the table.
    for (const auto &[klucz, wartosc] : dodatkowe)
        parametry[klucz] = wartosc;
    TAppMapa wynik;
    const int w = lista.LogicObject->Operacja(p.slot, &parametry, &lista, id, &wynik);
    switch (p.potem) {
    case Potem::Wiersz: lista.RefreshRecord(0, nullptr); break;
    case Potem::WierszDodatni:
        if (w > 0)
            lista.RefreshRecord(0, nullptr);
        break;
    case Potem::NaWyniku:
        if (w > 0)
            lista.Refresh(w);
        break;
    case Potem::NaKluczu:
        // With result 1 and "ID" 345 in wynik the list is refreshed on 345; without that key it
        // falls back to the result itself, 1.
        if (w > 0)
            lista.Refresh(AppLog::vynIntValue(&wynik, QStringLiteral("ID"), w));
        break;
    case Potem::Nic: break;
    }
    return w;
}

int AkcjaRamki(const QString &akcja, const QString &ramka, TvynParametry *p)
{
    if (!IF)
        return 0;
    // Stands in when the caller passes no parameters. When p is given, FRAME_NAME is written into
    // the caller's own object and is still there after the call.
    TvynParametry wlasne;
    TvynParametry *parametry = p ? p : &wlasne;
    parametry->InsOvr(QStringLiteral("FRAME_NAME"), ramka);
    return IF->Exe(akcja, parametry).toInt();
}

void Prezentacja(const QString &akcja, QWidget *strona)
{
    if (!IF || !strona)
        return;
    TvynParametry p;
    p.Obiekty.InsOvr(QStringLiteral("OWNER"), strona);
    IF->Exe(akcja, &p);
}

QWidget *Strona(QTabWidget *karty, const char *nazwa, const QString &tytul)
{
    // The page belongs to the tab widget, so callers keep the pointer without deleting it.
    auto *strona = new QWidget(karty);
    strona->setObjectName(QLatin1String(nazwa));
    karty->addTab(strona, tytul);
    return strona;
}

void EtykietyPartii(TfmDokumentyLst &lista, int widok, const QString &pole, int indeks)
{
    const int id = lista.rdMain->xIdRekordu();
    if (id < 1 || !AppIF)
        return;
    QStringList klucze;
    if (TvynView *v = AppIF->Views.Val(widok)) {
        const TAppMapa warunki{{pole, QString::number(id)}};
        vyn::data::StringList wiersze;
        v->SelectListWhere(&wiersze, QStringLiteral("ID"), v->MakeWhere(&warunki, QString()), false, false, false);
        for (int i = 0; i < wiersze.count(); ++i)
            klucze << wiersze.text(i).trimmed();
    }
    constexpr int wydruk = IDX("PI_PRTNSRDS");
    // Val is called only after Exs confirms the print, so a missing report ends in the "function
    // unavailable" notice.
    if (!AppIF->Prints.Exs(wydruk)) {
        FunkcjaNiedostepna(QStringLiteral("PI_PRTNSRDS"));
        return;
    }
    // Rows 12 and 15 give "12,15". With no rows the text is "0" rather than empty, so the list of
    // keys always has an element.
    TAppMapa parametry{{QStringLiteral("_@PK_LIST"), klucze.isEmpty() ? QStringLiteral("0") : klucze.join(u',')}};
    AppIF->Prints.Val(wydruk)(id, indeks, QStringLiteral("Numer partii"), &lista, &parametry, nullptr);
}

}   // namespace doc::mgz
