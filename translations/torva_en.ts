<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the window</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data changed. Save the record?</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Consulta_Estoque</name>
    <message>
        <source>Custo Médio</source>
        <translation>Average Cost</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Consumo Médio por semana</source>
        <translation>Average Weekly Consumption</translation>
    </message>
    <message>
        <source>Cobertura semanas</source>
        <translation>Coverage in weeks</translation>
    </message>
    <message>
        <source>Classificação XYZ</source>
        <translation>XYZ Classification</translation>
    </message>
    <message>
        <source>Período Utilização</source>
        <translation>Usage Period</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Endereçamento</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Consulta de Estoque</source>
        <translation>Stock Inquiry</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Grafico_Distribuicao_Estoque</name>
    <message>
        <source>Gráfico de Distribuição do Estoque</source>
        <translation>Stock Distribution Chart</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Sair do programa</source>
        <translation>Exit the program</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime gráfico</source>
        <translation>Prints the chart</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Não foi possível imprimir: nenhuma impressora disponível.</source>
        <translation>Could not print: no printer available.</translation>
    </message>
</context>
<context>
    <name>HeaderRules</name>
    <message>
        <source>Solicitante não cadastrado, por favor informe o solicitante novamente ! </source>
        <translation>Requester not registered, please enter the requester again! </translation>
    </message>
    <message>
        <source>Tipo Movimentação não cadastrada ! </source>
        <translation>Movement type not registered! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação de operação = "Saída" ! </source>
        <translation>ATTENTION: A movement type with operation = "Issue" must be given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informada um tipo de movimentação com classificação = "Requisição" ! </source>
        <translation>ATTENTION: A movement type with classification = "Requisition" must be given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Deve ser informado o Documento Integração! </source>
        <translation>ATTENTION: The integration document must be given! </translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>O campo data deve ser preenchido!</source>
        <translation>The date field must be filled in!</translation>
    </message>
    <message>
        <source>O campo solicitante deve ser preenchido!</source>
        <translation>The requester field must be filled in!</translation>
    </message>
    <message>
        <source>O campo Movimentação deve ser preenchido!</source>
        <translation>The Movement field must be filled in!</translation>
    </message>
    <message>
        <source>Atenção!</source>
        <translation>Attention!</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
</context>
<context>
    <name>requisition::TF_Requisicao_Material_Novo</name>
    <message>
        <source>Saída de Materiais</source>
        <translation>Materials Issue</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Atendidas</source>
        <translation>Fulfilled</translation>
    </message>
    <message>
        <source>Não Atendidas</source>
        <translation>Not Fulfilled</translation>
    </message>
    <message>
        <source>Busca requisições solicitadas</source>
        <translation>Searches the requested requisitions</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Atenção! Não é possivel excluir uma requisição que foi feita de forma automática</source>
        <translation>Attention! A requisition made automatically cannot be deleted</translation>
    </message>
</context>
<context>
    <name>PageFrameReport</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>bridge::InconsistencyReport</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies Report</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>report::ReportPainter</name>
    <message>
        <source>Não foi possível iniciar a impressão</source>
        <translation>Printing could not be started</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Salvar em PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Imprime_Requisicao_Manual</name>
    <message>
        <source>Data :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Solicitante :</source>
        <translation>Requester :</translation>
    </message>
    <message>
        <source>Documento :</source>
        <translation>Document :</translation>
    </message>
    <message>
        <source>Observações :</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Obj. Custo</source>
        <translation>Cost Obj.</translation>
    </message>
    <message>
        <source>Almox.</source>
        <translation>Whse.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Stock Quantity</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Total de Itens :</source>
        <translation>Total Items :</translation>
    </message>
    <message>
        <source>Requisição : </source>
        <translation>Requisition : </translation>
    </message>
</context>
</TS>
