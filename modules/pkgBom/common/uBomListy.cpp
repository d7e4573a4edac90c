// SPDX-License-Identifier: GPL-3.0-or-later
#include "uBomListy.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "ImageList.h"
#include "RepositoryDelegate.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uLogCommon.h"
#include "uxfmListaBazowa.h"
#include "uvynFormularz.h"
#include "uxfmSumyListy.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>
#include <memory>
#include <vector>

namespace w = vyn::widgets;

namespace {

// Gives the plug-in's lists and forms their common set-up. UstawListe adds the columns, then
// applies an editor repository to them, so a column shows a flag as a picture just by naming one
// of the flag editors. That repository is built once from the application's common items plus the
// Flaga entries, each an editor name with its choices. The other functions are small independent
// helpers.
struct Flaga
{
    const char *nazwa;
    std::vector<w::EditChoice> wybory;
};

// The data module's editor items and the flags as pictures of the actions' images.
const w::EditRepository &repozytorium()
{
    // Built on the first call and kept for the rest of the run, so all lists share the same editor
    // items and a change to one shows in each of them.
    static const std::unique_ptr<w::EditRepository> r = [] {
        auto wlasne = std::make_unique<w::EditRepository>();
        const w::EditRepository &wspolne = TAppRepozytoria::cxerMain();
        for (int i = 0; i < wspolne.count(); ++i)
            wlasne->add(wspolne.at(i));
        // Each choice is a stored value, its text and an image index, with -1 for no picture. A
        // value of 0 in the first two flags therefore leaves the cell blank, while the status has
        // a picture for both values.
        const Flaga flagi[] = {
            {bom::kDomyslna, {{0, QString(), -1}, {1, QStringLiteral("Domyślna"), 24}}},
            {bom::kNieaktywna, {{0, QString(), -1}, {1, QStringLiteral("Nieaktywna"), 65}}},
            {bom::kStatus, {{0, QString(), 67}, {1, QString(), 52}}},
            {bom::kKategoria, {{0, QStringLiteral("Surowiec"), 6}, {1, QStringLiteral("Grupa"), -1}}},
        };
        for (const Flaga &f : flagi) {
            const w::EditItemPtr e = wlasne->createItem(QLatin1String(f.nazwa), w::EditKind::ImageComboBox);
            e->changeProperties([&f](w::EditProperties &p) {
                p.choices = f.wybory;
                p.picturesOnly = true;
                p.alignment = Qt::AlignCenter;
            });
            e->setImages(TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16")));
        }
        return wlasne;
    }();
    return *r;
}

}   // namespace

namespace bom {

void UstawListe(TxfmListaBazowa &lista, const OpisListy &opis, std::initializer_list<TKolumnaListy> kolumny)
{
    lista.cxgrMain->show();
    DodajKolumny(lista, kolumny);
    w::applyRepository(*lista.tvMain, repozytorium());
    lista.stxTytul->setText(QString::fromUtf8(opis.tytul));
    // The sort column is looked up by name, so it has to be one of the columns added above.
    lista.tvMain->setSortKeys({{lista.ZnajdzKolumne(QLatin1String(opis.sortowanie)), Qt::AscendingOrder}});
    StopkaListy(*lista.tvMain, opis.sortowanie, {}, {true, false});
}

void Pokaz(QToolButton *przycisk, QAction *pozycja, bool widoczny)
{
    // The call only narrows: a button hidden earlier stays hidden even when widoczny is true.
    // isHidden is used because isVisible is also false for a button whose window is not on screen
    // yet.
    const bool jest = widoczny && !przycisk->isHidden();
    przycisk->setVisible(jest);
    if (pozycja)
        pozycja->setVisible(jest && pozycja->isVisible());
}

vyn::widgets::CheckBoxEdit *PoleWyboru(const char *nazwa, const char *podpis)
{
    return vyn::views::Edytor<vyn::widgets::CheckBoxEdit>(
        QLatin1String(nazwa), vyn::widgets::EditKind::CheckBox,
        [podpis](vyn::widgets::EditProperties &e) { e.extra[QStringLiteral("Caption")] = QString::fromUtf8(podpis); });
}

TMapa Jedynki(std::initializer_list<const char *> klucze)
{
    TMapa p;
    for (const char *k : klucze)
        p[QLatin1String(k)] = kJeden;
    return p;
}

QString Parametr(const TMapa *mapa, const QString &klucz, const QString &domyslna)
{
    const QString w = AppLog::vynValue(mapa, klucz);
    return w.isEmpty() ? domyslna : w;
}

bool PrawoReceptur()
{
    return LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_RCP"), QStringLiteral("UPRAWNIENIA_MODULY"));
}

}   // namespace bom
