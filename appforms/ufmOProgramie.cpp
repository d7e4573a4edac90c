// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOProgramie.h"

#include "uAppConst.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOkienProduktu.h"
#include "ufmPrzegladarkaWWW.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using vyn::okna::numer;

// Fills an about page and turns its link and buttons into calls of the system browser or the help
// function. Both constructors go through zbuduj, which creates the widgets with texts that need no
// database; AfterCreate later adds the caption, the version and the firm's row from MI_KNT. The
// report address is put together at the click from product constants, the label texts and a fresh
// read of that row. The globals IF, AppIF and AppConst may be null, and the code then works with
// empty texts or does nothing.
QString stala(const char *nazwa)
{
    return AppConst ? AppConst->Const(QString::fromLatin1(nazwa)) : QString();
}

// Percent-encodes one query value, so that a character such as & or # inside it cannot end the
// value: "A & B" becomes "A%20%26%20B". Encode the values one by one, not the whole address, or
// its own separators would be lost.
QString wartoscAdresu(const QString &tekst)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(tekst));
}

// The system browser gets web addresses only; anything else is refused as the browser frame does.
void otworz(const QString &adres)
{
    // OtworzAdresWww returns false both for a refused address and for a failed shell call, so the
    // same message stands for either case.
    if (!TfmPrzegladarkaWWW::OtworzAdresWww(adres) && AppIF)
        AppIF->Kom(QStringLiteral("Brak URL."), vynKmn::kmnInformacja);
}

QLabel *etykieta(QWidget *owner, const char *nazwa, const QFont &czcionka)
{
    auto *l = new QLabel(owner);
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setFont(czcionka);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFont pogrubiona(const QString &rodzina, int piksele)
{
    QFont f(rodzina);
    // A size of 0 or less keeps the font's default size, since QFont accepts only positive pixel
    // sizes.
    if (piksele > 0)
        f.setPixelSize(piksele);
    f.setBold(true);
    return f;
}

}   // namespace

TfmOProgramie::TfmOProgramie(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TvynFrame(logIndex, sqlIndex, vyn::okna::parametry(params), owner)
{
    zbuduj();
}

TfmOProgramie::TfmOProgramie(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmOProgramie::~TfmOProgramie() = default;

void TfmOProgramie::zbuduj()
{
    setObjectName(QStringLiteral("fmOProgramie"));
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · O PROGRAMIE · "));
    resize(728, 485);
    auto *uklad = new QVBoxLayout(this);
    uklad->addStretch(1);
    QFont nazwa = pogrubiona(QStringLiteral("Impact"), 43);
    // Where the face is missing, a plain sans face rather than whatever the system substitutes.
    nazwa.setFamilies({QStringLiteral("Impact"), QStringLiteral("Sans Serif")});
    nazwa.setStyleHint(QFont::SansSerif);
    nazwa.setStyleStrategy(QFont::PreferAntialias);
    laNazwa = etykieta(this, "laNazwa", nazwa);
    // A placeholder until AfterCreate puts the configured caption here.
    laNazwa->setText(QStringLiteral("TXT"));
    laWersja = etykieta(this, "laWersja", pogrubiona(QStringLiteral("Tahoma"), 13));
    QFont link = pogrubiona(font().family(), 0);
    link.setUnderline(true);
    laWww = etykieta(this, "laWww", link);
    laWww->setCursor(Qt::PointingHandCursor);
    laWww->setStyleSheet(QStringLiteral("color: palette(link);"));
    laWww->setText(stala("PRN_WWW"));
    // QLabel has no clicked signal, so clicks reach laWwwClick through eventFilter.
    laWww->installEventFilter(this);
    for (QLabel *l : {laNazwa, laWersja, laWww})
        uklad->addWidget(l);
    uklad->addSpacing(10);
    const auto przycisk = [this](const char *nazwaObiektu, const QString &tytul) {
        auto *b = new QPushButton(tytul, this);
        b->setObjectName(QString::fromLatin1(nazwaObiektu));
        b->setFixedSize(200, 40);
        b->setFont(pogrubiona(QStringLiteral("Tahoma"), 13));
        return b;
    };
    btPomoc = przycisk("btPomoc", QStringLiteral("POMOC"));
    btZglosProblem = przycisk("btZglosProblem", QStringLiteral("ZGŁOŚ PROBLEM"));
    auto *przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(btPomoc);
    przyciski->addWidget(btZglosProblem);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);
    laFirma = etykieta(this, "laFirma", pogrubiona(font().family(), 0));
    laOsoba = etykieta(this, "laOsoba", pogrubiona(font().family(), 0));
    uklad->addWidget(laFirma);
    uklad->addWidget(laOsoba);
    uklad->addStretch(1);
    connect(btPomoc, &QPushButton::clicked, this, [this] { btPomocClick(); });
    connect(btZglosProblem, &QPushButton::clicked, this, [this] { btZglosProblemClick(); });
}

// Reacts to releases on laWww alone and does not consume them: the event still goes on to the base
// class.
bool TfmOProgramie::eventFilter(QObject *obiekt, QEvent *zdarzenie)
{
    if (obiekt == laWww && zdarzenie->type() == QEvent::MouseButtonRelease)
        laWwwClick();
    return TvynFrame::eventFilter(obiekt, zdarzenie);
}

void TfmOProgramie::AfterCreate()
{
    laNazwa->setText(IF ? IF->Knf(QStringLiteral("PROGRAM_CAPTION")).toString() : QString());
    laWersja->setText(QStringLiteral("Wersja ") + stala("PRN_WERSJA_PROGRAMU"));
    TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(numer("MI_KNT")) : nullptr;
    // Without the contractors' table the firm's labels stay empty, and AdresZgloszenia then sends
    // an empty name and e-mail.
    if (!kontrahenci)
        return;
    TvynRecord firma;
    // The KNT_FIRMA system value is the primary key of the row to read.
    kontrahenci->SelectRecordPk(&firma, QString::number(AppLog::System(QStringLiteral("KNT_FIRMA"))), true);
    laFirma->setText(AppLog::vynValue(&firma, QStringLiteral("NAZWA")));
    laOsoba->setText(AppLog::vynValue(&firma, QStringLiteral("PRZEDSTAWICIEL")));
}

QString TfmOProgramie::AdresZgloszenia() const
{
    static const std::map<QString, QString> kategorie = {{QStringLiteral("TARVO"), QStringLiteral("&catid=2")},
                                                         {QStringLiteral("ZUNO"), QStringLiteral("&catid=1")}};
    QString adres = stala("PRN_WWW_ZGLOSZENIA") + QStringLiteral("/index.php?a=add");
    // An unlisted program name, or the empty one used when IF is null, finds no entry, and the
    // address goes out without a catid.
    const auto kategoria = kategorie.find(IF ? IF->Knf(QStringLiteral("PROGRAM_NAME")).toString() : QString());
    if (kategoria != kategorie.end())
        adres += kategoria->second;
    // The contact person goes first; the firm's name stands in when that label is empty. Both
    // labels are filled by AfterCreate, so before it runs the name is empty.
    const QString nazwa = laOsoba->text().isEmpty() ? laFirma->text() : laOsoba->text();
    TvynRecord firma;
    if (TvynTable *kontrahenci = AppIF ? AppIF->Tables.Val(numer("MI_KNT")) : nullptr)
        kontrahenci->SelectRecordPk(&firma, QString::number(AppLog::System(QStringLiteral("KNT_FIRMA"))), true);
    return adres + QStringLiteral("&name=") + wartoscAdresu(nazwa) + QStringLiteral("&email=")
        + wartoscAdresu(AppLog::vynValue(&firma, QStringLiteral("EMAIL"))) + QStringLiteral("&ver=")
        + wartoscAdresu(stala("PRN_WERSJA_PROGRAMU"));
}

void TfmOProgramie::laWwwClick()
{
    otworz(stala("PRN_WWW"));
}

void TfmOProgramie::btPomocClick()
{
    if (!IF)
        return;
    TvynParametry p;
    IF->F(QStringLiteral("Sst_Pomoc"), &p);
}

void TfmOProgramie::btZglosProblemClick()
{
    otworz(AdresZgloszenia());
}
