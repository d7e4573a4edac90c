// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmInfo.h"

#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uOkienProduktu.h"
#include "uxfmListaBazowa.h"

#include <QSplitter>
#include <memory>
#include <QVBoxLayout>

namespace {

using vyn::okna::numer;

// The lists in the order they are requested: list, logic and SQL identifiers, the keys passed.
struct Lista
{
    const char *lista;
    const char *logika;
    const char *sql;
    // Room for up to three keys. Unused places are null, and AfterCreate skips them.
    const char *klucze[3];
    // A pointer to member, so that the constant table can name a slot of whichever form instance
    // is being filled.
    vyn::widgets::LayoutItem *TfmInfo::*element;
};
// This is the order of loading, not of display: the orders list comes first here but stands second
// in the splitter.
constexpr Lista kListy[] = {
    {"MI_SRW_INFO", "MI_SRW", "MI_SRW", {"_@HIDE_TITLE", "_@DISABLE_EDITING"}, &TfmInfo::lciSrw},
    {"MI_SZG_INFO", "MI_SZG", "MI_SZG", {"_@HIDE_TITLE", "_@DISABLE_EDITING"}, &TfmInfo::lciSzg},
    {"MI_PWD", "MI_PWD", "MI_PWD", {"_@HIDE_TITLE", "_@MULTISELECT", "_@CHECK"}, &TfmInfo::lciPwd},
};

vyn::widgets::LayoutGroup *grupa(const char *nazwa, const char *tytul, vyn::widgets::LayoutItem *&element)
{
    using namespace vyn::widgets;
    auto *g = new LayoutGroup(QString::fromLatin1(nazwa), LayoutGroup::Vertical);
    g->setCaption(QString::fromUtf8(tytul));
    // The element's name is derived from the group's by replacing its first three letters:
    // "lcgSzg" gives "lciSzg". The caller receives the element through the reference parameter.
    element = new LayoutItem(QStringLiteral("lci") + QString::fromLatin1(nazwa).mid(3), QStringLiteral(" "));
    element->setCaptionVisible(false);
    element->setFillsVertically(true);
    g->addItem(element, 1);
    return g;
}

}   // namespace

TfmInfo::TfmInfo(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, vyn::okna::parametry(params), owner)
{
    // The slots must exist before AfterCreate, which places the lists in them.
    zbuduj();
}

TfmInfo::TfmInfo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmInfo::~TfmInfo() = default;

void TfmInfo::zbuduj()
{
    setObjectName(QStringLiteral("fmInfo"));
    resize(907, 530);
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    auto *pionowy = new QSplitter(Qt::Vertical, this);
    lcSplitterItem1 = new QSplitter(Qt::Horizontal, pionowy);
    lcSplitterItem1->setObjectName(QStringLiteral("lcSplitterItem1"));
    lcgSzg = grupa("lcgSzg", "Zgłoszenia awarii", lciSzg);
    lcgSrw = grupa("lcgSrw", "Zlecenia", lciSrw);
    for (vyn::widgets::LayoutGroup *g : {lcgSzg, lcgSrw}) {
        g->setOffsets(10, 10, 10, 10);
        lcSplitterItem1->addWidget(g);
    }
    lcgPwd = grupa("lcgPwd", "Powiadomienia", lciPwd);
    // The pair of lists is added before the notifications, which puts it in the upper part of the
    // vertical splitter.
    pionowy->addWidget(lcSplitterItem1);
    pionowy->addWidget(lcgPwd);
    uklad->addWidget(pionowy);
}

void TfmInfo::AfterCreate()
{
    // Set before the interface check, so the panel has its title even when no lists can be
    // created.
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · PANEL INFORMACYJNY · "));
    if (!AppIF)
        return;
    for (const Lista &l : kListy) {
        TAppMapa params;
        for (const char *klucz : l.klucze)
            if (klucz)
                params.emplace(QString::fromLatin1(klucz), QStringLiteral("1"));
        // The pointer owns the frame until its type is known. A frame of another type is deleted
        // at the end of the pass, and its slot stays empty.
        std::unique_ptr<TvynFrame> ramka(
            AppIF->fmLista(numer(l.lista), numer(l.logika), numer(l.sql), &params, nullptr));
        // The cast also yields null for a null frame. release hands the accepted frame over to the
        // layout element, so it is not deleted here.
        if (qobject_cast<TxfmListaBazowa *>(ramka.get()))
            (this->*l.element)->setControl(ramka.release());
    }
}
