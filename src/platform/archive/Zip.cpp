/*
 * Creates and reads ZIP files with libzip. criaZip builds the archive under the temporary name
 * from ArquivoInteiro and adds each listed file under its bare name. zip_close then writes the
 * archive while reporting progress, and publica moves it over the destination. leZip reads every
 * entry whole into memory. Both turn libzip failures into ArchiveError naming the archive.
 */
#include "platform/archive/Zip.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace archive {

namespace {

QString textoErro(zip_error_t* erro)
{
    return QString::fromLocal8Bit(zip_error_strerror(erro));
}

QString textoErro(zip_t* zip)
{
    return QString::fromLocal8Bit(zip_strerror(zip));
}

void progressoLibzip(zip_t*, double fracao, void* estado)
{
    // `estado` is the address of the std::function that criaZip keeps alive until zip_close
    // returns. Example: a fraction of 0.426 gives 43, and 1.0 gives 100.
    const auto* progresso = static_cast<const std::function<void(int)>*>(estado);
    if (progresso && *progresso) {
        (*progresso)(int(fracao * 100.0 + 0.5));
    }
}

} // namespace

void criaZip(const QString& destino, const QStringList& arquivos, const std::function<void(int)>& progresso)
{
    const QString temporario = nomeTemporario(destino);
    // A temporary file left over from an earlier failure is removed first.
    QFile::remove(temporario);
    int codigo = 0;
    zip_t* zip = zip_open(QFile::encodeName(temporario).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!zip) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const QString texto = textoErro(&erro);
        zip_error_fini(&erro);
        throw ArchiveError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(destino, texto));
    }
    // The lambda always throws, so each call to it ends criaZip. It discards the archive, so
    // nothing written so far reaches the destination.
    auto falha = [&](const QString& texto) {
        zip_discard(zip);
        QFile::remove(temporario);
        throw ArchiveError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(destino, texto));
    };
    for (const QString& arquivo : arquivos) {
        if (!QFileInfo(arquivo).isFile()) {
            falha(QStringLiteral("%1: arquivo não encontrado").arg(arquivo));
        }
        // The file's bytes are read when zip_close writes the archive, not here; a file removed
        // before then makes the close fail.
        zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(arquivo).constData(), 0, -1);
        if (!fonte) {
            falha(QStringLiteral("%1: %2").arg(arquivo, textoErro(zip)));
        }
        const QByteArray nome = QFileInfo(arquivo).fileName().toUtf8();
        // Two listed files with the same name in different folders yield one entry, since
        // ZIP_FL_OVERWRITE lets the later replace the earlier.
        if (zip_file_add(zip, nome.constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // A source that zip_file_add refused still belongs to the caller and is freed here; an
            // accepted one belongs to the archive.
            zip_source_free(fonte);
            falha(QStringLiteral("%1: %2").arg(arquivo, textoErro(zip)));
        }
    }
    // The copy outlives every progress call, all of which happen inside zip_close.
    std::function<void(int)> copia = progresso;
    if (copia) {
        zip_register_progress_callback_with_state(zip, 0.01, progressoLibzip, nullptr, &copia);
    }
    if (zip_close(zip) != 0) {
        // The message is taken from the handle before falha discards it.
        const QString texto = textoErro(zip);
        falha(texto);
    }
    if (arquivos.isEmpty() && !QFileInfo::exists(temporario)) {
        // libzip writes no file for an empty archive.
        gravaInteiro(temporario, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }
    publica(temporario, destino);
}

QList<EntradaZip> leZip(const QString& arquivo)
{
    int codigo = 0;
    zip_t* zip = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &codigo);
    if (!zip) {
        zip_error_t erro;
        zip_error_init_with_code(&erro, codigo);
        const QString texto = textoErro(&erro);
        zip_error_fini(&erro);
        throw ArchiveError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, texto));
    }
    QList<EntradaZip> entradas;
    const zip_int64_t quantas = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < quantas; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry whose details cannot be read is skipped, not reported.
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0) {
            continue;
        }
        EntradaZip entrada;
        entrada.nome = QString::fromUtf8(st.name);
        // Each entry is held whole in memory; a read returning fewer bytes than the stated size
        // counts as a failure.
        entrada.conteudo.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen_index(zip, zip_uint64_t(i), 0);
        if (!f || zip_fread(f, entrada.conteudo.data(), st.size) != zip_int64_t(st.size)) {
            const QString texto = textoErro(zip);
            if (f) {
                zip_fclose(f);
            }
            // Closes the archive without writing anything; the error text was taken just before.
            zip_discard(zip);
            throw ArchiveError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivo, texto));
        }
        zip_fclose(f);
        entradas.append(entrada);
    }
    zip_discard(zip);
    return entradas;
}

} // namespace archive
