// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTprKrtEdc: the technology wizard (MI_TPR_KRT). Five pages shown one at a time: the header, the
// stages with their chart, the recipes bound to the technology, a product made (or an existing one
// chosen) for chosen recipes and the closing text. Every step is stored at once; "Anuluj", Escape
// and the close box ask before the wizard removes what it made (its products, the technology's
// recipes, its stages' attachments, the technology with its stages and links; a product group made
// on the way stays). "Zatwierdź" gives the technology's key once it has a stage.

#include "uxfrEdycja.h"

#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class TRteWykresEtapow;
class TfmRcpTree;
class TvynComboBoxId2;
class TvynFrame;
class TxfmListaBazowa;

namespace vyn::widgets {
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

class TfrTprKrtEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    enum Strona { Technologia = 0, Etapy = 1, Receptury = 2, Produkt = 3, Koniec = 4 };

    TfrTprKrtEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTprKrtEdc() override;

    int Zatwierdz() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void AfterCreate() override;
    void BeforeShow() override;

    // Shows the page after its entry work (which may move it back by one).
    void Action(int strona);
    void ControlsDep(int strona);
    int SprawdzIloscEtapow() const;
    int SprawdzIloscReceptur() const;
    // The code field's check beside it: informs only.
    void SprawdzPoprawnosc();
    // Whether another technology holds the code (hook 0 of the technologies' logic).
    bool SprawdzUnikalnoscTechnologii(const QString &kod);
    // The header's technology written; false, the refusal shown, without the technologies' add right.
    bool UtworzTechnologie();
    void SprawdzZmianyWTechnologii();
    int AnulujZmiany();
    void UstawOpisy();
    void DodajProdukt();
    // An existing product chosen for the chosen recipes (the wizard does not remove it on "Anuluj").
    void WybierzProdukt();
    void RefreshGant();

    void btWsteczClick();
    void btDalejClick();
    void btDodajEtapClick();
    void btDodajReceptureClick();
    void btDodajGrupeClick();
    void btProduktClick() { DodajProdukt(); }
    void btWybierzProduktClick() { WybierzProdukt(); }
    void edTprKodExit();

    int AktualnaStrona() const { return m_strona; }
    int KluczTechnologii() const { return m_technologia; }
    TfmRcpTree *DrzewoReceptur() const { return m_drzewo; }
    TxfmListaBazowa *ListaReceptur() const { return m_lista; }

    vyn::widgets::TextEdit *edTprKod = nullptr;
    vyn::widgets::TextEdit *edTprNazwa = nullptr;
    vyn::widgets::ComboBoxEdit *cbFk_Gpr = nullptr;
    vyn::widgets::CalcEdit *ceDomyslaWielkoscPartii = nullptr;
    vyn::widgets::CheckBoxEdit *ckNormy_Czasowe = nullptr;
    QLabel *imKodOk = nullptr;
    QLabel *imKodBlad = nullptr;
    QLabel *laKodKomunikatError = nullptr;
    QPushButton *btDodajGrupe = nullptr;
    QPushButton *btDodajEtap = nullptr;
    QPushButton *btDodajRecepture = nullptr;
    QPushButton *btProdukt = nullptr;
    QPushButton *btWybierzProdukt = nullptr;
    QPushButton *btWstecz = nullptr;
    QPushButton *btDalej = nullptr;
    QWidget *paOpisy = nullptr;
    QLabel *laTechnologia = nullptr;
    QLabel *laIloscEtapow = nullptr;
    QLabel *laReceptura = nullptr;
    QLabel *laProdukt = nullptr;
    QLabel *laKoniec = nullptr;
    vyn::widgets::LayoutGroup *lcgStrony = nullptr;
    vyn::widgets::LayoutGroup *lcgWykres = nullptr;
    TRteWykresEtapow *wykres = nullptr;

protected:
    // "Anuluj" and Escape: the question, then the roll-back.
    void reject() override;
    // The close box asks the same.
    void closeEvent(QCloseEvent *event) override;

private:
    void zbudujStrony();
    QWidget *zbudujOpisy();
    QWidget *zbudujNawigacje();
    void pokazStrony();
    // The information that closes after 3 seconds.
    void informacja(const QString &tekst) const;
    bool sprawdzNaglowek();
    QString kod() const;
    QString nazwa() const;
    int grupa() const;
    TvynFrame *osadz(const char *miejsce, int n, int log, int sql, TMapa params);

    int m_strona = Technologia;
    int m_technologia = 0;
    int m_produkt = 0;
    QStringList m_produkty;
    bool m_kierunekWprzod = true;
    std::unique_ptr<TvynComboBoxId2> m_grupa;
    TfmRcpTree *m_drzewo = nullptr;
    TxfmListaBazowa *m_lista = nullptr;
    std::vector<vyn::widgets::LayoutGroup *> m_strony;
    std::vector<QLabel *> m_separatory;   // before the count of stages, recipes, the product
};
