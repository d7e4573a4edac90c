// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDrzewoUprawnien.h"

#include "ImageList.h"
#include "TreeList.h"
#include "uAppRepozytoria.h"

#include <vector>

namespace w = vyn::widgets;

namespace vyn::views {

std::unique_ptr<w::ImageList> UstawDrzewoUprawnien(w::TreeList &drzewo, const QStringList &ukryte)
{
    const QString nazwa = drzewo.objectName();
    std::vector<w::TreeListColumn> kolumny{
        {nazwa + QStringLiteral("UPR_NAZWA"), QStringLiteral("UPR_NAZWA"), QString(), 300}};
    for (const QString &pole : ukryte)
        kolumny.push_back({nazwa + pole, pole, QString(), 40, false});
    drzewo.setColumns(kolumny);
    drzewo.setHeadersVisible(false);
    drzewo.setColumnAutoWidth(true);
    drzewo.setKeyField(QStringLiteral("FK_UPR"));
    drzewo.setParentField(QStringLiteral("FK_RODZIC"));
    drzewo.setEditing(false);
    drzewo.setDeleting(false);
    auto obrazki = std::make_unique<w::ImageList>(QStringLiteral("ilUztUpr"), 16);
    const w::ImageList *akcje = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    const int numery[] = {73, 74, 81};   // cleared, checked, partly checked
    for (int stan = 0; stan < 3; ++stan)
        obrazki->setIconName(stan, akcje ? akcje->iconName(numery[stan]) : QString());
    drzewo.setStateImages(obrazki.get());
    return obrazki;
}

int StanUprawnienia(const w::TreeList &drzewo, const w::TreeListNode *wezel)
{
    if (!wezel)
        return 0;
    const int aktywne =
        drzewo.value(wezel, drzewo.columnIndex(drzewo.objectName() + QStringLiteral("AKTYWNE"))).toInt();
    int stan = aktywne == 1 ? 1 : 0;
    bool wszystkie = true;
    for (int i = 0; i < wezel->childCount(); ++i) {
        const int c = StanUprawnienia(drzewo, wezel->child(i));
        if (c == 1) {
            stan = stan == 1 ? 1 : 2;
        } else {
            wszystkie = false;
            stan = stan != 0 ? 2 : c;
        }
    }
    return wezel->childCount() > 0 && wszystkie ? 1 : stan;
}

void OdswiezStanyUprawnien(w::TreeList &drzewo)
{
    for (w::TreeListNode *wezel : drzewo.allNodes())
        drzewo.setNodeStateIndex(wezel, StanUprawnienia(drzewo, wezel));
}

}   // namespace vyn::views
