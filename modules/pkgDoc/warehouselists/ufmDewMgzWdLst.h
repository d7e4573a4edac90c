// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewMgzWdLst: the warehouse issues of one warehouse (MI_DEWMGZWD over V_DEW_MGZ_WD),
// " · WYDANIA MAGAZYNOWE · ", opened with the document logic of MI_DEW. Its details show the
// document's lines, its linked documents and the collector's issue rows still waiting (with a
// button deleting one); its buttons issue the sale document, the packaging issue, the documents of
// the collector's rows, the raw materials of production orders and, for flagged users, the raw
// materials of employees. FK_DKM (whole numbers separated by commas or line breaks) limits the
// list to those kinds.

#include "ufmDokumentyLst.h"

class QMenu;

class TfmDewMgzWdLst : public TfmDokumentyLst
{
    Q_OBJECT
public:
    TfmDewMgzWdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewMgzWdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    // With the logic of MI_DEW and the view of MI_DEWMGZWD.
    TfmDewMgzWdLst(TAppMapa *params, QWidget *owner);
    ~TfmDewMgzWdLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void sbDokument_SprzedazyClick();
    void Dodajdoistniejcegodokumentu1Click();
    void btWkaClick();
    void sbKolektorClick();
    void sbUsunKolektorClick();
    void sbWydajClick();
    void sbWydajPracownikomClick();
    void sbRezerwujPracownikomClick();
    void Drukujetykietypartii1Click();

    QToolButton *sbDokument_Sprzedazy = nullptr;
    QMenu *pmSprzedaz = nullptr;
    QAction *Dodajdoistniejcegodokumentu1 = nullptr;
    QToolButton *btWka = nullptr;
    QToolButton *sbKolektor = nullptr;
    QToolButton *sbWydaj = nullptr;
    QToolButton *sbWydajPracownikom = nullptr;
    QToolButton *sbRezerwujPracownikom = nullptr;
    QAction *Drukujetykietypartii1 = nullptr;
    QWidget *tsDokumentyPowiazania = nullptr;
    QWidget *tsDokumentyKolektor = nullptr;
    QWidget *paPrzyciski = nullptr;
    QToolButton *sbUsunKolektor = nullptr;

private:
    void zbuduj();
    bool m_czesci = false;
};
