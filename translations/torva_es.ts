<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Consulta_Estoque</name>
    <message>
        <source>Custo Médio</source>
        <translation>Costo Promedio</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Consumo Médio por semana</source>
        <translation>Consumo Promedio por semana</translation>
    </message>
    <message>
        <source>Cobertura semanas</source>
        <translation>Cobertura en semanas</translation>
    </message>
    <message>
        <source>Classificação XYZ</source>
        <translation>Clasificación XYZ</translation>
    </message>
    <message>
        <source>Período Utilização</source>
        <translation>Período de Utilización</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Consulta de Estoque</source>
        <translation>Consulta de Existencias</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Grafico_Distribuicao_Estoque</name>
    <message>
        <source>Gráfico de Distribuição do Estoque</source>
        <translation>Gráfico de Distribución de las Existencias</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime gráfico</source>
        <translation>Imprime el gráfico</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Existencias</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: nenhuma impressora disponível.</source>
        <translation>No fue posible imprimir: ninguna impresora disponible.</translation>
    </message>
</context>
<context>
    <name>HeaderRules</name>
    <message>
        <source>Solicitante não cadastrado, por favor informe o solicitante novamente ! </source>
        <translation>Solicitante no registrado, ¡por favor informe el solicitante nuevamente! </translation>
    </message>
    <message>
        <source>Tipo Movimentação não cadastrada ! </source>
        <translation>¡Tipo de movimiento no registrado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação de operação = "Saída" ! </source>
        <translation>ATENCIÓN: ¡Debe informarse un tipo de movimiento de operación = "Salida"! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação com classificação = "Requisição" ! </source>
        <translation>ATENCIÓN: ¡Debe informarse un tipo de movimiento con clasificación = "Requisición"! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informado o Documento Integração! </source>
        <translation>ATENCIÓN: ¡Debe informarse el Documento de Integración! </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>O campo data deve ser preenchido!</source>
        <translation>¡El campo fecha debe completarse!</translation>
    </message>
    <message>
        <source>O campo solicitante deve ser preenchido!</source>
        <translation>¡El campo solicitante debe completarse!</translation>
    </message>
    <message>
        <source>O campo Movimentação deve ser preenchido!</source>
        <translation>¡El campo Movimiento debe completarse!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>¡Atención!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Excluye el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>requisition::TF_Requisicao_Material_Novo</name>
    <message>
        <source>Saída de Materiais</source>
        <translation>Salida de Materiales</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Atendidas</source>
        <translation>Atendidas</translation>
    </message>
    <message>
        <source>Não Atendidas</source>
        <translation>No Atendidas</translation>
    </message>
    <message>
        <source>Busca requisições solicitadas</source>
        <translation>Busca las requisiciones solicitadas</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel excluir uma requisição que foi feita de forma automática</source>
        <translation>¡Atención! No es posible excluir una requisición hecha de forma automática</translation>
    </message>
</context>
<context>
    <name>PageFrameReport</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>bridge::InconsistencyReport</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>report::ReportPainter</name>
    <message>
        <source>Não foi possível iniciar a impressão</source>
        <translation>No fue posible iniciar la impresión</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Salvar em PDF</source>
        <translation>Guardar en PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Imprime_Requisicao_Manual</name>
    <message>
        <source>Data :</source>
        <translation>Fecha :</translation>
    </message>
    <message>
        <source>Solicitante :</source>
        <translation>Solicitante :</translation>
    </message>
    <message>
        <source>Documento :</source>
        <translation>Documento :</translation>
    </message>
    <message>
        <source>Observações :</source>
        <translation>Observaciones :</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Obj. Custo</source>
        <translation>Obj. Costo</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Almac.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Cantidad Principal</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Total de Itens :</source>
        <translation>Total de Ítems :</translation>
    </message>
    <message>
        <source>Requisição : </source>
        <translation>Requisición : </translation>
    </message>
</context>
</TS>
