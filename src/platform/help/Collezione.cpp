#include "platform/help/Collezione.h"
#include "platform/help/CartellaGuida.h"

#include "platform/db/Error.h"
#include "platform/disco/MotivoErrore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>

#include <cerrno>
#include <sys/stat.h>

namespace hh {

namespace {

// Written last by a build: a collection without it was cut short.
const QString Completa = QStringLiteral("varnex/completa");

// About what a whole collection of our help takes, its journal included: a
// trial file of this size tells why a build failed.
constexpr qint64 ByteCollezione = 256 * 1024;

QString impronta(const QByteArray &dati)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(dati, QCryptographicHash::Sha1).toHex().left(12));
}

// "Impossibile preparare la guida nel file '…': il disco è pieno.": the
// system's reason when there is one, else the engine's words.
ado::Error erroreGuida(const QString &dove, int errore, const QString &detto = {})
{
    const long numero = errore == ENOSPC || errore == EDQUOT ? ado::err::DiskFull
                        : errore == EROFS || errore == EACCES || errore == EPERM
                            ? ado::err::FileReadOnly
                            : ado::err::WriteFailed;
    const QString motivo = errore != 0 || detto.isEmpty()
                               ? disco::motivoErrore(errore ? errore : EIO)
                               : detto;
    return ado::Error(numero,
                      QStringLiteral("Impossibile preparare la guida %1: %2.")
                          .arg(QDir::toNativeSeparators(dove), disco::minuscolaIniziale(motivo)));
}

struct Collezione
{
    QString cartella;
    QString radice;   // of the help file: every version's names start with it
    QString registro; // "<radice>-<versione>.qhc"
    QString indice;   // the folder of its search index, ".<radice>-<versione>"

    QString file() const { return QDir(cartella).filePath(registro); }
    QString giornale() const { return registro + QStringLiteral("-journal"); }
};

// The collection for this version of the help file; those left by earlier
// versions of the same file go, whatever they have become: a link goes as
// itself.
Collezione collezionePer(const QFileInfo &fi)
{
    int e = 0;
    QString dove;
    Collezione c;
    c.cartella = cartellaCollezioni(&e, &dove);
    if (c.cartella.isEmpty())
        throw erroreGuida(QStringLiteral("nella cartella '%1'").arg(dove), e);
    c.radice = impronta(fi.canonicalFilePath().toUtf8());
    const QString nome = c.radice + QLatin1Char('-')
                         + impronta(QByteArray::number(fi.size()) + '/'
                                    + QByteArray::number(fi.lastModified().toMSecsSinceEpoch()));
    c.registro = nome + QStringLiteral(".qhc");
    c.indice = QLatin1Char('.') + nome;
    const QStringList vecchie = QDir(c.cartella)
                                    .entryList({c.radice + QStringLiteral("-*.qhc"),
                                                c.radice + QStringLiteral("-*.qhc-journal"),
                                                QLatin1Char('.') + c.radice + QStringLiteral("-*")},
                                               QDir::AllEntries | QDir::Hidden | QDir::System
                                                   | QDir::NoDotAndDotDot);
    for (const QString &v : vecchie)
        if (v != c.registro && v != c.giornale() && v != c.indice)
            rimuoviSenzaSeguire(c.cartella, v);
    // What the engine writes or clears for this version: the collection and
    // its journal as files, the search index as a folder of ours. The engine
    // empties that folder when it indexes afresh: through a link it would
    // empty a folder of the user's. (The engine's database opens follow no
    // link: a journal that is a link stops every write.)
    soloVoceDelTipo(c.cartella, c.registro, Voce::File);
    soloVoceDelTipo(c.cartella, c.giornale(), Voce::File);
    soloVoceDelTipo(c.cartella, c.indice, Voce::Cartella);
    // Within it, the index's database and its journal are files of ours: the
    // engine opens them following no link, so a link there would leave the
    // search finding nothing at every start.
    for (const QString &db : {QStringLiteral("fts"), QStringLiteral("fts-journal")})
        soloVoceDelTipo(QDir(c.cartella).filePath(c.indice), db, Voce::File);
    return c;
}

// The collection and its companions go, links as links.
void scarta(const Collezione &c)
{
    for (const QString &nome : {c.registro, c.giornale(), c.indice})
        rimuoviSenzaSeguire(c.cartella, nome);
}

bool esiste(const QString &file)
{
    struct stat st;
    return ::lstat(QFile::encodeName(file).constData(), &st) == 0;
}

QHelpEngine *nuovoMotore(const Collezione &c, QObject *padre)
{
    auto *motore = new QHelpEngine(c.file(), padre);
    motore->setReadOnly(false);
    return motore;
}

// It opens, holds this help file, and its build ended.
bool intera(QHelpEngine &m, const QString &percorso, const QString &spazio)
{
    return m.setupData() && m.customValue(Completa).toBool()
           && m.registeredDocumentations().contains(spazio)
           && QFileInfo(m.documentationFileName(spazio)).canonicalFilePath() == percorso
           && !m.files(spazio, QString()).isEmpty();
}

bool costruisci(QHelpEngine &m, const QString &percorso, const QString &spazio)
{
    return m.setupData() && m.registerDocumentation(percorso)
           && !m.files(spazio, QString()).isEmpty() && m.setCustomValue(Completa, true);
}

} // namespace

QHelpEngine *motoreCollezione(const QString &percorso, const QString &spazio, QObject *padre)
{
    const Collezione c = collezionePer(QFileInfo(percorso));
    if (esiste(c.file())) {
        QHelpEngine *motore = nuovoMotore(c, padre);
        if (intera(*motore, percorso, spazio))
            return motore;
        delete motore; // its connection closes before its files go
    }
    scarta(c);
    QHelpEngine *motore = nuovoMotore(c, padre);
    if (costruisci(*motore, percorso, spazio))
        return motore;
    const QString detto = motore->error();
    delete motore;
    scarta(c);
    throw erroreGuida(QStringLiteral("nel file '%1'").arg(c.file()),
                      provaScrittura(c.cartella,
                                     QLatin1Char('.') + c.radice + QStringLiteral("-prova-"),
                                     ByteCollezione),
                      detto);
}

} // namespace hh
