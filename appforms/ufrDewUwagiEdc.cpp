// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrDewUwagiEdc.h"

#include "LayoutGroup.h"
#include "uKontrolkiDokumentu.h"

#include <QLabel>

// Builds an edit form around the remarks of one document: the constructor takes ready-made
// controls, arranges them in a vertical group and sets the title, and PrzypiszKontrolki links
// three of them to their database fields. Loading and saving are left to the base class.
TfrDewUwagiEdc::TfrDewUwagiEdc(int idx, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(idx, edycja, id, wartosci, params, owner)
{
    using namespace vyn::widgets;
    const vyn::appforms::KontrolkiDokumentu k = vyn::appforms::kontrolkiDokumentu();
    edNumer = k.edNumer;
    meUwagi = k.meUwagi;
    laFk_Dkm = k.laFk_Dkm;
    laFk_Mgz = k.laFk_Mgz;

    auto *dokument = new LayoutGroup(QStringLiteral("lcgDokument"), LayoutGroup::Vertical);
    dokument->addItem(new LayoutItem(QStringLiteral("lciNumer"), QStringLiteral("Dokument"), edNumer));
    auto *odstep = new QWidget();
    odstep->setObjectName(QStringLiteral("lcsOdstep"));
    odstep->setFixedHeight(10);
    dokument->addItem(odstep);
    auto *uwagi = new LayoutItem(QStringLiteral("lciUwagi"), QStringLiteral("Uwagi"), meUwagi);
    uwagi->setCaptionOnTop(true);
    uwagi->setFillsVertically(true);
    // The stretch of 1 here and on the group below gives the spare height to the remarks.
    dokument->addItem(uwagi, 1);
    dokument->addItem(laFk_Dkm);
    dokument->addItem(laFk_Mgz);
    lcgMainControls->addItem(dokument, 1);
    // The header group is looked up by name and may be absent, hence the check.
    if (LayoutGroup *naglowek = Grupa("lcMainGroupHeader"))
        naglowek->hide();
    dokument->setMinimumWidth(440);   // a client area about 463 wide

    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA UWAG DOKUMENTU · ") : QStringLiteral(" · UWAGI DOKUMENTU · "));
    stxTytul->adjustSize();
}

TfrDewUwagiEdc::~TfrDewUwagiEdc() = default;

// The map keys are field names. UWAGI alone carries true as its last value; the document number
// and code carry false, being there for orientation.
void TfrDewUwagiEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_DKM")] = {new TvynDbControl2(laFk_Dkm, QString()), QStringLiteral("Numer dokumentu"), 35,
                                   false};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edNumer, QString(), 0), QStringLiteral("Numer dokumentu"), 35,
                                false};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("opis..."), 500, true};
    RejestrujKontrolki(&m);
}
