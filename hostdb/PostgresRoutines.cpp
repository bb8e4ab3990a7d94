// The host routines, views and triggers on PostgreSQL: the same results as the SQLite stand-in's
// (StockRoutines, SessionRoutines, AccountingRoutines, Schema's views and triggers), in PL/pgSQL and SQL.
// Session state (clock offset, user, current company, permission flags) lives in the connection's
// custom settings "torva.*"; NUMBER arguments are numeric, DATE arguments timestamps.

#include "ErrorMessage.h"
#include "PostgresSchema.h"

namespace hostdb {

namespace {

// Movements up to the end of day D (a null date means today on the server clock).
#define PG_DAY_END(D) "(date_trunc('day', coalesce(" D ", public.ora_sysdate())) + interval '1 day')"

#define PG_PHYSICAL_BALANCE                                                                                  \
    "(SELECT coalesce(sum(quantidade), 0) FROM torva_mat.movimento_estoque WHERE codigo_material = "         \
    "p_material"                                                                                             \
    " AND codigo_almoxarifado = p_almoxarifado AND data < " PG_DAY_END(                                      \
        "p_data") ")"                                                                                        \
                  " - (SELECT coalesce(sum(quantidade_retirada), 0) FROM torva_mat.item_requisicao"          \
                  " WHERE codigo_material = p_material AND codigo_almoxarifado = p_almoxarifado"             \
                  " AND (data_atendimento IS NULL OR data_atendimento < " PG_DAY_END("p_data") "))"

// A routine that writes what a clerk may not runs with its owner's rights, on a search path no caller
// can change.
#define PG_OWNER_RIGHTS "SECURITY DEFINER SET search_path = pg_catalog, public"

// A setting of the session as a number, with its default.
#define PG_SETTING(NAME, DEFAULT)                                                                            \
    "coalesce(nullif(current_setting('torva." NAME "', true), ''), '" DEFAULT "')"

constexpr const char* kRoutines[] = {
    // Server clock and session user.
    "CREATE OR REPLACE FUNCTION public.ora_sysdate() RETURNS timestamp(0) LANGUAGE sql STABLE AS $$ "
    "SELECT (localtimestamp + " PG_SETTING("clock_offset",
                                           "0") "::bigint * interval '1 second')::timestamp(0) $$",
    // A clerk's USER is the clerk's login; the host's own role (the owner, which tests and tools use to
    // play any user) may name the user in a setting.
    "CREATE OR REPLACE FUNCTION public.torva_is_clerk() RETURNS boolean LANGUAGE sql STABLE AS $$ "
    "SELECT coalesce((SELECT pg_has_role(session_user, oid, 'MEMBER') FROM pg_roles "
    "WHERE rolname = 'torva_clerk'), false) $$",
    "CREATE OR REPLACE FUNCTION public.ora_user() RETURNS varchar LANGUAGE sql STABLE AS $$ "
    "SELECT CASE WHEN public.torva_is_clerk() THEN upper(session_user::text) "
    "ELSE coalesce(nullif(current_setting('torva.session_user', true), ''), upper(session_user::text)) "
    "END::varchar $$",

    // The session state this stand-in keeps in settings, for a second connection of the module's to copy
    // (Oracle keeps package state in the session itself; the module's read connection needs the same).
    "CREATE OR REPLACE FUNCTION public.hostdb_session_state() RETURNS TABLE (name text, setting text) "
    "LANGUAGE sql STABLE AS $$ SELECT n, current_setting(n, true) FROM unnest(ARRAY['torva.session_user', "
    "'torva.company', 'torva.clock_offset', 'torva.no_insert', 'torva.no_update', 'torva.no_delete', "
    "'torva.nls_calls']) n WHERE nullif(current_setting(n, true), '') IS NOT NULL $$",

    // Oracle's TO_CHAR of a text gives the text; PostgreSQL has TO_CHAR only for numbers and dates.
    "CREATE OR REPLACE FUNCTION public.to_char(p text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT p $$",

    // TORVA: session package, company permission, error messages.
    "CREATE OR REPLACE FUNCTION torva.set_nls_parameters() RETURNS void LANGUAGE sql AS $$ "
    "SELECT set_config('torva.nls_calls', (" PG_SETTING(
        "nls_calls", "0") "::int + 1)::text, false); "
                          "SELECT set_config('datestyle', 'ISO, DMY', false); $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__set_empresa(p numeric) RETURNS void LANGUAGE sql AS $$ "
    "SELECT CASE WHEN p IS NOT NULL THEN set_config('torva.company', p::bigint::text, false) END; $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__get_empresa() RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT " PG_SETTING("company", "1") "::numeric $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__get_no_insert() RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT " PG_SETTING("no_insert", "0") "::numeric $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__get_no_update() RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT " PG_SETTING("no_update", "0") "::numeric $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__get_no_delete() RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT " PG_SETTING("no_delete", "0") "::numeric $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__set_no_insert(p numeric) RETURNS void LANGUAGE sql AS $$ "
    "SELECT set_config('torva.no_insert', coalesce(p, 0)::bigint::text, false); $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__set_no_update(p numeric) RETURNS void LANGUAGE sql AS $$ "
    "SELECT set_config('torva.no_update', coalesce(p, 0)::bigint::text, false); $$",
    "CREATE OR REPLACE FUNCTION torva.pkg_torva__set_no_delete(p numeric) RETURNS void LANGUAGE sql AS $$ "
    "SELECT set_config('torva.no_delete', coalesce(p, 0)::bigint::text, false); $$",
    "CREATE OR REPLACE FUNCTION torva.permissao_empresa(p numeric) RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM torva.usuario_empresa WHERE usuario = public.ora_user() "
    "AND codigo_empresa = p) THEN 1 ELSE 0 END::numeric $$",

    // Stock, cost and unit routines.
    "CREATE OR REPLACE FUNCTION torva_mat.pkg_conta_corrente_estoque__quantidade_convertida(p_material "
    "numeric, "
    "p_quantidade numeric, p_unidade text) RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT round(p_quantidade * fator, 6) FROM ("
    " SELECT 1::numeric AS fator, 1 AS ordem FROM torva_mat.material WHERE codigo_material = p_material"
    " AND codigo_unidade_medida = p_unidade"
    " UNION ALL SELECT quantidade_caixa, 2 FROM torva_ven.produto WHERE codigo_material = p_material"
    " AND codigo_unidade_medida = p_unidade"
    " UNION ALL SELECT fator_conversao, 3 FROM torva_mat.unidade_equivalente WHERE codigo_material = "
    "p_material"
    " AND codigo_unidade_medida = p_unidade) u ORDER BY ordem LIMIT 1 $$",
    "CREATE OR REPLACE FUNCTION torva_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado "
    "numeric, "
    "p_data timestamp) RETURNS numeric LANGUAGE sql STABLE AS $$ SELECT " PG_PHYSICAL_BALANCE " $$",
    // The lowest balance from the given day (or the requisition's earlier date) on, less the
    // reservations: see StockRoutines.
    "CREATE OR REPLACE FUNCTION torva_mat.pkg_requisicao_reservado__saldo_disponivel(p_material numeric, "
    "p_almoxarifado numeric, p_data timestamp, p_ano numeric DEFAULT NULL, p_numero numeric DEFAULT NULL) "
    "RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "WITH inicio AS (SELECT date_trunc('day', least(coalesce(p_data, public.ora_sysdate()),"
    " (SELECT data FROM torva_mat.requisicao WHERE ano_requisicao = p_ano AND numero_requisicao = p_numero)))"
    " AS dia),"
    " depois AS (SELECT date_trunc('day', m.data) AS dia, m.quantidade AS q FROM torva_mat.movimento_estoque "
    "m,"
    " inicio i WHERE m.codigo_material = p_material AND m.codigo_almoxarifado = p_almoxarifado"
    " AND m.data >= i.dia + interval '1 day'"
    " UNION ALL SELECT date_trunc('day', r.data_atendimento), -r.quantidade_retirada"
    " FROM torva_mat.item_requisicao r, inicio i WHERE r.codigo_material = p_material"
    " AND r.codigo_almoxarifado = p_almoxarifado AND r.data_atendimento >= i.dia + interval '1 day'),"
    " acumulado AS (SELECT sum(q) OVER (ORDER BY dia) AS saldo FROM (SELECT dia, sum(q) AS q FROM depois"
    " GROUP BY dia) d)"
    " SELECT torva_mat.estoque_atual_almoxarifado(p_material, p_almoxarifado, (SELECT dia FROM inicio))"
    " + least(0, coalesce((SELECT min(saldo) FROM acumulado), 0))"
    " - (SELECT coalesce(sum(quantidade), 0) FROM torva_mat.requisicao_reservado"
    " WHERE codigo_material = p_material AND codigo_almoxarifado = p_almoxarifado"
    " AND (p_ano IS NULL OR NOT (ano_requisicao = p_ano AND numero_requisicao IS NOT DISTINCT FROM "
    "p_numero))) $$",
    "CREATE OR REPLACE FUNCTION torva_mat.custo_medio(p_material numeric, p_data timestamp, p_empresa "
    "numeric) "
    "RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT coalesce(round(sum(m.quantidade * m.valor_unitario) / nullif(sum(m.quantidade), 0), 4), 0)"
    " FROM torva_mat.movimento_estoque m JOIN torva_mat.almoxarifado a"
    " ON a.codigo_almoxarifado = m.codigo_almoxarifado"
    " WHERE m.codigo_material = p_material AND m.quantidade > 0 AND m.valor_unitario IS NOT NULL"
    " AND (coalesce(p_empresa, 0) = 0 OR a.codigo_empresa = p_empresa) AND m.data < " PG_DAY_END(
        "p_data") " $$",
    "CREATE OR REPLACE FUNCTION torva_mat.consumo_medio(p_material numeric, p_data timestamp) "
    "RETURNS numeric LANGUAGE sql STABLE AS $$ "
    "SELECT round(coalesce(sum(quantidade_retirada), 0) / 12.0, 3) FROM torva_mat.item_requisicao"
    " WHERE codigo_material = p_material AND data_atendimento < " PG_DAY_END(
        "p_data") " AND data_atendimento >= date_trunc('day', coalesce(p_data, public.ora_sysdate())) - "
                  "interval '83 days' $$",
    "CREATE OR REPLACE FUNCTION torva_mat.permite_estoque_negativo(p_material numeric) RETURNS numeric "
    "LANGUAGE sql STABLE AS $$ SELECT coalesce((SELECT permite_estoque_negativo FROM torva_mat.material "
    "WHERE codigo_material = p_material), 0) $$",
    "CREATE OR REPLACE FUNCTION torva.verifica_bloqueio(p_material numeric, p_tipo text) RETURNS varchar "
    "LANGUAGE sql STABLE AS $$ SELECT coalesce((SELECT tipo FROM torva_mat.historico_bloqueio_material "
    "WHERE p_tipo = 'M' AND codigo_material = p_material ORDER BY data DESC, id_historico_bloqueio_material "
    "DESC "
    "LIMIT 1), 'D')::varchar $$",
    "CREATE OR REPLACE FUNCTION torva_fis.pkg_conta_contabil__possui_filhos(p numeric) RETURNS numeric "
    "LANGUAGE sql STABLE AS $$ SELECT CASE WHEN EXISTS (SELECT 1 FROM torva_fis.conta_contabil "
    "WHERE codigo_conta_contabil_pai = p) THEN 1 ELSE 0 END::numeric $$",
    "CREATE OR REPLACE FUNCTION torva_fro.descricao_equipamento(p numeric) RETURNS varchar LANGUAGE sql "
    "STABLE "
    "AS $$ SELECT descricao FROM torva_fro.equipamento WHERE codigo_equipamento = p $$",

    // Online accounting. A refused item's statement rolls back everything its transaction did, while the
    // inconsistencies it leaves must outlive it (on Oracle they are package state): they wait in an orafce
    // pipe of the session's own backend, which no transaction undoes, until GRAVA_INCONSISTENCIA writes them.
    "CREATE OR REPLACE FUNCTION torva_fis.hostdb_ctb_pipe() RETURNS text LANGUAGE sql STABLE AS $$ "
    "SELECT 'torva_ctb_' || pg_backend_pid() $$",
    // Called by the item trigger just before it refuses an item charged to a closed commitment or
    // account: one pending inconsistency per closed charge, as the SQLite stand-in's HOSTDB_CTB_PENDENTE.
    "CREATE OR REPLACE FUNCTION torva_fis.hostdb_ctb_pendente(p_ano numeric, p_numero numeric, p_material "
    "numeric, p_empenho numeric) RETURNS void LANGUAGE plpgsql AS $$ DECLARE v_empresa numeric; "
    "v_empenho text; v_conta text; v_documento text; v_reason text; BEGIN "
    "v_empresa := coalesce((SELECT codigo_empresa FROM torva_mat.requisicao WHERE ano_requisicao = p_ano "
    "AND numero_requisicao = p_numero), torva.pkg_torva__get_empresa()); "
    "v_empenho := (SELECT descricao FROM torva_ger.empenho WHERE codigo_empenho = p_empenho "
    "AND bloqueio_contabil = 1); "
    "v_conta := (SELECT descricao FROM torva_fis.conta_contabil WHERE conta = p_empenho "
    "AND bloqueio_contabil = 1 LIMIT 1); "
    "v_documento := p_ano::bigint || '/' || p_numero::bigint; "
    "FOREACH v_reason IN ARRAY array_remove(ARRAY['Empenho ' || p_empenho::bigint || ' - ' || v_empenho "
    "|| ' encerrado para a contabilização', 'Conta contábil ' || p_empenho::bigint || ' - ' || v_conta "
    "|| ' bloqueada para lançamentos'], NULL) LOOP "
    "PERFORM dbms_pipe.pack_message(v_empresa::text); "
    "PERFORM dbms_pipe.pack_message(to_char(public.ora_sysdate(), 'YYYY-MM-DD HH24:MI:SS')); "
    "PERFORM dbms_pipe.pack_message(p_numero::bigint::text); "
    "PERFORM dbms_pipe.pack_message(v_documento); "
    "PERFORM dbms_pipe.pack_message('Requisição ' || v_documento || ', material ' || p_material::bigint "
    "|| ': ' || v_reason || '.'); "
    "PERFORM dbms_pipe.send_message(torva_fis.hostdb_ctb_pipe(), 0); END LOOP; END $$",
    // TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA: writes the pending inconsistencies and
    // forgets them.
    "CREATE OR REPLACE FUNCTION torva_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void "
    "LANGUAGE plpgsql " PG_OWNER_RIGHTS
    " AS $$ DECLARE v_empresa numeric; v_data timestamp; v_chave numeric; "
    "v_documento text; v_descricao text; BEGIN "
    "WHILE dbms_pipe.receive_message(torva_fis.hostdb_ctb_pipe(), 0) = 0 LOOP "
    "v_empresa := dbms_pipe.unpack_message_text()::numeric; "
    "v_data := dbms_pipe.unpack_message_text()::timestamp; "
    "v_chave := dbms_pipe.unpack_message_text()::numeric; "
    "v_documento := dbms_pipe.unpack_message_text(); "
    "v_descricao := dbms_pipe.unpack_message_text(); "
    "INSERT INTO torva_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, "
    "descricao_erro, usuario) VALUES (v_empresa, v_data, v_chave, 'REQ', v_documento, v_descricao, "
    "public.ora_user()); END LOOP; END $$",
    // TORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA: forgets the pending inconsistencies and
    // deletes the rows this session user recorded.
    "CREATE OR REPLACE FUNCTION torva_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void "
    "LANGUAGE plpgsql " PG_OWNER_RIGHTS " AS $$ BEGIN PERFORM dbms_pipe.purge(torva_fis.hostdb_ctb_pipe()); "
    "DELETE FROM torva_fis.inconsistencia_contabilizacao WHERE usuario = public.ora_user(); END $$",

    // Views.
    "CREATE OR REPLACE VIEW torva_mat.v_requisicao AS SELECT r.*, f.nome AS funcionario, "
    "(CASE WHEN EXISTS (SELECT 1 FROM torva_mat.fechamento_estoque fe WHERE fe.codigo_empresa = "
    "r.codigo_empresa "
    "AND r.data::date <= fe.data_fechamento::date) THEN 'A' ELSE 'N' END)::char(1) AS situacao "
    "FROM torva_mat.requisicao r LEFT JOIN torva_rh.funcionario f ON f.codigo_funcionario = "
    "r.codigo_funcionario",
    "CREATE OR REPLACE VIEW torva_mat.v_almoxarifado AS SELECT a.* FROM torva_mat.almoxarifado a "
    "WHERE coalesce(a.ativo, 1) = 1",
    "CREATE OR REPLACE VIEW torva_mat.v_material AS SELECT m.* FROM torva_mat.material m",

    // Item triggers: online accounting refuses an item charged to a closed commitment or account; the unit
    // cost is filled at insert when missing and again when the material changes (the module never writes it).
    "CREATE OR REPLACE FUNCTION torva_mat.trg_item_requisicao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
    "IF EXISTS (SELECT 1 FROM torva_ger.empenho e WHERE e.codigo_empenho = NEW.codigo_empenho "
    "AND e.bloqueio_contabil = 1) OR EXISTS (SELECT 1 FROM torva_fis.conta_contabil c "
    "WHERE c.conta = NEW.codigo_empenho AND c.bloqueio_contabil = 1) THEN "
    "PERFORM torva_fis.hostdb_ctb_pendente(NEW.ano_requisicao, NEW.numero_requisicao, NEW.codigo_material, "
    "NEW.codigo_empenho); "
    "RAISE EXCEPTION 'ORA-20900: CTB_ONLINE - Contabilização on-line recusou a operação. "
    "Verifique as inconsistências contábeis.'; END IF; "
    "IF (TG_OP = 'INSERT' AND NEW.valor_unitario IS NULL) OR (TG_OP = 'UPDATE' AND "
    "NEW.codigo_material IS DISTINCT FROM OLD.codigo_material) THEN "
    "NEW.valor_unitario := (SELECT torva_mat.custo_medio(NEW.codigo_material, r.data, r.codigo_empresa) "
    "FROM torva_mat.requisicao r WHERE r.ano_requisicao = NEW.ano_requisicao "
    "AND r.numero_requisicao = NEW.numero_requisicao); END IF; RETURN NEW; END $$",
    "DROP TRIGGER IF EXISTS trg_item_requisicao ON torva_mat.item_requisicao",
    "CREATE TRIGGER trg_item_requisicao BEFORE INSERT OR UPDATE ON torva_mat.item_requisicao "
    "FOR EACH ROW EXECUTE FUNCTION torva_mat.trg_item_requisicao()",
    // A deleted header takes its items (so their stock returns) and its reservations with it.
    "CREATE OR REPLACE FUNCTION torva_mat.trg_requisicao_d() RETURNS trigger LANGUAGE "
    "plpgsql " PG_OWNER_RIGHTS " AS $$ BEGIN "
    "DELETE FROM torva_mat.item_requisicao WHERE ano_requisicao = OLD.ano_requisicao "
    "AND numero_requisicao = OLD.numero_requisicao; DELETE FROM torva_mat.requisicao_reservado "
    "WHERE ano_requisicao = OLD.ano_requisicao AND numero_requisicao = OLD.numero_requisicao; "
    "RETURN OLD; END $$",
    "DROP TRIGGER IF EXISTS trg_requisicao_d ON torva_mat.requisicao",
    "CREATE TRIGGER trg_requisicao_d AFTER DELETE ON torva_mat.requisicao "
    "FOR EACH ROW EXECUTE FUNCTION torva_mat.trg_requisicao_d()",

    // Least privilege, where the server has the clerks' group role "torva_clerk" (scripts/pg-local.sh
    // makes it, with a login per clerk): the owner (the role that created the schema) keeps every right;
    // a clerk reads the host's tables and writes only the requisitions and their items (and the session
    // parameters the host hands the module in TORVA_SESSION), takes numbers
    // from the sequences without setting them, and sees and clears only the accounting inconsistencies
    // of its own login. The stock lock (SELECT ... FOR UPDATE) needs UPDATE on the stock records, which a
    // trigger refuses to a clerk.
    "CREATE OR REPLACE FUNCTION torva_mat.trg_estoque_u() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
    "IF public.torva_is_clerk() THEN "
    "RAISE EXCEPTION 'ORA-01031: insufficient privileges'; END IF; RETURN NEW; END $$",
    "DROP TRIGGER IF EXISTS trg_estoque_u ON torva_mat.estoque",
    "CREATE TRIGGER trg_estoque_u BEFORE UPDATE ON torva_mat.estoque "
    "FOR EACH ROW EXECUTE FUNCTION torva_mat.trg_estoque_u()",
    "ALTER TABLE torva_fis.inconsistencia_contabilizacao ENABLE ROW LEVEL SECURITY",
    "DROP POLICY IF EXISTS own_login ON torva_fis.inconsistencia_contabilizacao",
    "CREATE POLICY own_login ON torva_fis.inconsistencia_contabilizacao USING (usuario = public.ora_user())",
    "DO $$ DECLARE s text; BEGIN IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'torva_clerk') THEN "
    "FOREACH s IN ARRAY ARRAY['torva', 'torva_mat', 'torva_fis', 'torva_ger', 'torva_rh', 'torva_fro', "
    "'torva_man', 'torva_pcp', 'torva_ven'] LOOP "
    "EXECUTE format('GRANT USAGE ON SCHEMA %I TO torva_clerk', s); "
    "EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO torva_clerk', s); "
    "EXECUTE format('GRANT USAGE ON ALL SEQUENCES IN SCHEMA %I TO torva_clerk', s); END LOOP; "
    "GRANT SELECT ON public.dual TO torva_clerk; "
    "GRANT INSERT, UPDATE, DELETE ON torva_mat.requisicao, torva_mat.item_requisicao TO torva_clerk; "
    "GRANT DELETE ON torva_fis.inconsistencia_contabilizacao TO torva_clerk; "
    "GRANT INSERT, DELETE ON torva.torva_session TO torva_clerk; "
    "GRANT UPDATE ON torva_mat.estoque TO torva_clerk; END IF; END $$",
};

// TORVA.PKG_ERRO.MENSAGEM_ERRO from the same table of known errors as the SQLite routine.
QString mensagemErroFunction() {
    QString body = QStringLiteral("SELECT CASE");
    const auto literal = [](const char* text) {
        return QLatin1Char('\'') + QString::fromUtf8(text).replace(QLatin1Char('\''), QStringLiteral("''")) +
               QLatin1Char('\'');
    };
    for (const KnownError& known : knownErrors())
        body += QStringLiteral(" WHEN p ~* %1 THEN %2").arg(literal(known.pattern), literal(known.message));
    // A routine's own error (ORA-20000 to ORA-20999) carries its user text after the code.
    body += QStringLiteral(" WHEN substring(p FROM 'ORA-20[0-9]{3}:\\s*([^\\n]*?)\\s*(?:ORA-|\\n|$)') <> '' "
                           "THEN substring(p FROM 'ORA-20[0-9]{3}:\\s*([^\\n]*?)\\s*(?:ORA-|\\n|$)')"
                           " ELSE p END");
    return QStringLiteral("CREATE OR REPLACE FUNCTION torva.pkg_erro__mensagem_erro(p text) RETURNS text "
                          "LANGUAGE sql IMMUTABLE AS $f$ %1 $f$")
        .arg(body);
}

} // namespace

QStringList postgresRoutineStatements() {
    QStringList statements;
    for (const char* statement : kRoutines)
        statements << QString::fromUtf8(statement);
    statements << mensagemErroFunction();
    return statements;
}

} // namespace hostdb
