// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDdkDlg.h"

#include "DataSet.h"
#include "EditItem.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "LayoutGroup.h"
#include "Paths.h"
#include "RepositoryDelegate.h"
#include "TreeList.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppRepozytoria.h"
#include "uvynFormularz.h"

#include <QFile>
#include <QTreeView>
#include <stdexcept>

namespace w = vyn::widgets;

namespace {

// The tree of the login, each level in the order of the registration date.
const QString kZapytanie =
    QStringLiteral("SELECT * FROM V_DRZEWO_DOKUMENTOW_TEMP WHERE FK_LGW = :FK_LGW ORDER BY DEW_DATA_EWIDENCJI, ID");

// One row describes one column of the tree; the constructor adds them in table order. The caption
// is decoded as UTF-8 because it holds Polish letters ("Ilość"), the other texts as Latin-1.
struct Kolumna
{
    const char *nazwa;
    const char *pole;
    const char *naglowek;
    int szerokosc;
    const char *edytor;   // the data module's shared item the cells are shown with; null: plain text
};
constexpr Kolumna kKolumny[] = {
    {"tlDdkDEW_KOD", "DEW_KOD", "Dokument", 160, nullptr},
    {"tlDdkDEW_DATA_EWIDENCJI", "DEW_DATA_EWIDENCJI", "Data ewidencji", 100, nullptr},
    {"tlDdkPRD_KOD", "PRD_KOD", "Asortyment", 120, nullptr},
    {"tlDdkPRT_NUMER_PARTII", "PRT_NUMER_PARTII", "Nr partii", 100, nullptr},
    {"tlDdkDDK_ILOSC", "DDK_ILOSC", "Ilość", 80, "cxerIlosc"},
    {"tlDdkDEW_STATUS", "DEW_STATUS", "Etykieta", 60, "imDewEtykieta"},
};

// A skin file that cannot be opened gives an empty style sheet and no error, so the dialog still
// opens.
QString skorka(const QString &nazwa)
{
    QFile plik(vyn::rtl::programFolder() + QStringLiteral("/Skins/") + nazwa + QStringLiteral(".qss"));
    return plik.open(QIODevice::ReadOnly) ? QString::fromUtf8(plik.readAll()) : QString();
}

}   // namespace

// The query is opened before the tree is built. When the constructor throws, this class's
// destructor does not run, but the smart pointers already filled release their objects.
TfrDdkDlg::TfrDdkDlg(TMapa *wartosci, TMapa *params, QWidget *owner) : TxfrDialog(wartosci, params, owner)
{
    setObjectName(QStringLiteral("frDdkDlg"));
    if (!AppDM || !AppDM->AppDb)
        throw std::runtime_error("TfrDdkDlg: brak połączenia z bazą");
    // The query runs on this transaction, which must outlive it; the header declares trDdk before
    // iqDdk, so it is destroyed after it.
    trDdk = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    iqDdk = std::make_unique<vyn::fb::FbQuery>(*trDdk, kZapytanie);
    iqDdk->setObjectName(QStringLiteral("iqDdk"));
    // Without AppData the login is 0, and the query then asks for the rows of login 0.
    iqDdk->setParam(QStringLiteral("FK_LGW"),
                    AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")).toInt() : 0);
    if (!iqDdk->open())
        throw std::runtime_error("TfrDdkDlg: " + iqDdk->errorText().toStdString());
    dsDdk = std::make_unique<vyn::rtl::DataSource>(iqDdk.get());

    tlDdk = new w::TreeList(this);
    tlDdk->setObjectName(QStringLiteral("tlDdk"));
    tlDdk->setEditing(false);
    tlDdk->setDeleting(false);
    // Rows are nested by matching FK_DDK_DDK to ID: a row with ID 12 and FK_DDK_DDK 5 hangs under
    // the row with ID 5.
    tlDdk->setKeyField(QStringLiteral("ID"));
    tlDdk->setParentField(QStringLiteral("FK_DDK_DDK"));
    tlDdk->setRootValue(-1);
    for (const Kolumna &k : kKolumny) {
        const int i = tlDdk->addColumn(
            {QString::fromLatin1(k.nazwa), QString::fromLatin1(k.pole), QString::fromUtf8(k.naglowek), k.szerokosc});
        if (!k.edytor)
            continue;
        // An item the repository does not hold leaves the column with its default display. The
        // delegate goes to the index addColumn returned, and the tree is its parent.
        if (w::EditItemPtr pozycja = TAppRepozytoria::cxerMain().item(QString::fromLatin1(k.edytor)))
            tlDdk->treeView()->setItemDelegateForColumn(i, new w::RepositoryDelegate(pozycja, tlDdk));
    }
    tlDdk->setStyleSheet(skorka(QStringLiteral("UserSkin")));
    // Columns, key, parent and root value are set before the source is attached; expanding comes
    // after it, when there are rows to expand.
    tlDdk->setDataSource(dsDdk.get());
    tlDdk->fullExpand();
    tlDdk->setMinimumSize(640, 320);
    vyn::views::Pozycja(lcMainGroupControls, QStringLiteral("Ddk"), QString(), tlDdk)->setCaptionVisible(false);
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lcMainGroupHeader"), false);
    (*Params)[QStringLiteral("_@TITLE")] = QStringLiteral(" · HISTORIA ROZCHODU PARTII · ");
    // The title is written into Params just before this call, replacing any "_@TITLE" the caller
    // gave.
    UstawTytul(stxTytul, Params);
}

// The tree is a child widget, deleted by the base class only after dsDdk, iqDdk and trDdk are
// gone, so it has to be detached here.
TfrDdkDlg::~TfrDdkDlg()
{
    // The tree lets its source go before the query does.
    if (tlDdk)
        tlDdk->setDataSource(nullptr);
}
