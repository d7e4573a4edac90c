// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKzpLst.h"

#include "FbAttachment.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppKopieZapasowe.h"
#include "uAppLog.h"
#include "uCfgSloty.h"
#include "uLogKzp.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QDir>
#include <QToolButton>

namespace {

// The list's own captions over the view's.
struct TPodpisKolumny
{
    const char *pole;
    const char *podpis;
};
// Each name must match a column that zbuduj adds, because BeforeShow looks the column up by it.
// The captions hold Polish letters and are therefore read as UTF-8.
constexpr TPodpisKolumny kPodpisy[] = {{"DATA", "Data wykonania"},
                                       {"KOD", "Kod stanowiska komp."},
                                       {"NAZWA_KOMPUTERA", "Nazwa stanowiska komp."},
                                       {"SCIEZKA", "Ścieżka"},
                                       {"PLIK", "Nazwa pliku"}};

// The newest backup row of this workstation: its key, folder and file; an empty key when none.
TAppMapa najnowszaKopia()
{
    // Stays empty when the table is not there or the workstation has no positive number, so a
    // caller then reads an empty ID.
    TAppMapa wiersz;
    TvynTable *kopie = AppIF->Tables.Val(IDX("MI_KZP"));
    // Text that is no number gives 0 here, and the query below is then skipped.
    const int stanowisko = AppData->Val(mapy::kStanowisko, QStringLiteral("ID")).toInt();
    // The highest ID stands for the newest row. The filter on FK_KMP keeps a backup that another
    // workstation makes meanwhile from being taken for this one's.
    if (kopie && stanowisko > 0)
        kopie->SelectRecordWhere(
            &wiersz,
            QStringLiteral(" WHERE ID = (SELECT MAX(ID) FROM KOPIE_ZAPASOWE WHERE FK_KMP = %1)").arg(stanowisko), true);
    return wiersz;
}

}   // namespace

TfmKzpLst::TfmKzpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKzpLst::TfmKzpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKzpLst::~TfmKzpLst() = default;

// Both constructors end here, so the list looks the same whichever way it was created.
void TfmKzpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKzpLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40, false, false},
                  {"DATA", 150},
                  {"KOD", 100},
                  {"FK_KMP", 80},
                  {"NAZWA_KOMPUTERA", 150, false},
                  {"SCIEZKA", 250},
                  {"PLIK", 300}});
    StopkaListy(*tvMain, "KOD");
    // The sort key is found by column name, so this has to follow DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DATA")), Qt::AscendingOrder}});
    sbWykonajKopie = PrzyciskZaPoleceniem(*this, sbDrukuj, "sbWykonajKopie", "Wykonaj kopię teraz",
                                          "Wykonaj kopię zapasową bazy danych teraz");
    connect(sbWykonajKopie, &QToolButton::clicked, this, [this] { sbWykonajKopieClick(); });
}

// The backup asked for now, whatever the automatic backups' setting; the operation says itself why
// it failed or was refused.
void TfmKzpLst::sbWykonajKopieClick()
{
    // AppDb is used only for the closing message, but it is checked first, so that no backup
    // starts whose result could not be reported.
    if (!AppIF || !AppData || !AppDM || !AppDM->AppDb)
        return;
    // The newest key is noted before the run and compared with the one after it: "41" then "42"
    // means a new row, "41" twice means none. The operation's return value would not tell, as
    // LogKzp also gives 0 for a result outside its table of failures.
    const TAppMapa przedKopia = najnowszaKopia();
    const QString przed = AppLog::vynValue(&przedKopia, QStringLiteral("ID"));
    TAppMapa parametry{{QLatin1String(sloty::kzp::kNaZadanie), QStringLiteral("1")}};
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_KZP"), sloty::kzp::kWykonajKopieZapasowa, &parametry, this, 0, &wynik);
    const TAppMapa kopia = najnowszaKopia();
    const QString id = AppLog::vynValue(&kopia, QStringLiteral("ID"));
    // Nothing was added, so there is no row to show and no success to announce.
    if (id.isEmpty() || id == przed)
        return;
    // The list is reloaded with the new key before the message opens, so the row is already there
    // behind it.
    Refresh(id.toInt());
    const QString plik = QDir(AppLog::vynValue(&kopia, QStringLiteral("SCIEZKA")))
                             .filePath(AppLog::vynValue(&kopia, QStringLiteral("PLIK")));
    AppIF->Kom(AppKopieZapasowe::KomunikatKopii(AppDM->AppDb->params().database, plik), vynKmn::kmnInformacja);
}

void TfmKzpLst::AfterCreate()
{
    if (Params) {
        // A title the caller gave is kept, while the ban on editing below replaces whatever was
        // passed. Both are set before the base's AfterCreate runs.
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · KOPIE ZAPASOWE · "));
        // Rows are written by the backup only.
        (*Params)[QStringLiteral("_@DISABLE_EDITING")] = QStringLiteral("1");
    }
    TxfmLista::AfterCreate();
}

void TfmKzpLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    // Over the captions the base gives the bound columns.
    for (const TPodpisKolumny &p : kPodpisy)
        tvMain->setColumnCaption(ZnajdzKolumne(QLatin1String(p.pole)), QString::fromUtf8(p.podpis));
}
