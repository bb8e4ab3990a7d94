<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>ChargingRules</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment deactivated!!</translation>
    </message>
    <message>
        <source> não cadastrado ou não permitido para o usuário!</source>
        <translation> not registered or not permitted for the user!</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo no Cadastro de Funcionário &quot;Objetos de Custo&quot;</source>
        <translation>Cost Object not found or not active in the Employee Register &quot;Cost Objects&quot;</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material</source>
        <translation>Cost Object not found or not active in Material Group Object Commitment</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem não foi localizado !</source>
        <translation>ATTENTION: The Asset was not found!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!</source>
        <translation>ATTENTION: The Asset is inactive in the system. Please check!</translation>
    </message>
</context>
<context>
    <name>ItemLookups</name>
    <message>
        <source>Informe o código do material!</source>
        <translation>Enter the material code!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>ItemSaveChecks</name>
    <message>
        <source>Quantidade de estoque insuficiente! (Saldo Estoque: %1; Reservado: %2; Disponível: %3)</source>
        <translation>Insufficient stock quantity! (Stock Balance: %1; Reserved: %2; Available: %3)</translation>
    </message>
    <message>
        <source>Atenção! Quantidade não informada!</source>
        <translation>Attention! Quantity not entered!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha de um bem.!</source>
        <translation>Choosing an asset is mandatory.!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha um Material.!</source>
        <translation>Choosing a Material is mandatory.!</translation>
    </message>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>Invalid unit of measure for the material entered!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operation not permitted. The current user is not allowed to requisition this product!</translation>
    </message>
    <message>
        <source>Empenho inválido !</source>
        <translation>Invalid commitment!</translation>
    </message>
    <message>
        <source>Empenho inválido para o material e objeto de custo informado !</source>
        <translation>Invalid commitment for the material and cost object entered!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not permitted for this Ledger Account! Check the Allocation Table! </translation>
    </message>
    <message>
        <source>Atenção! Para este tipo de movimentação escolhida, é obrigatório informar o Objeto de Custo!</source>
        <translation>Attention! For the chosen movement type the Cost Object is mandatory!</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account, not belonging to the company or not visible in the Financial Module! It must be set up in the Chart of Accounts register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation cannot be performed with a blocked material!</translation>
    </message>
    <message>
        <source>Código do Material inválido! </source>
        <translation>Invalid Material Code! </translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o cadastro de Materiais. !</source>
        <translation>ATTENTION: The warehouse entered is not registered for this material, check the Materials register. !</translation>
    </message>
</context>
<context>
    <name>MaterialRules</name>
    <message>
        <source>Não é possível realizar esta operação com um Material Bloqueado</source>
        <translation>This operation is not possible with a Blocked Material</translation>
    </message>
    <message>
        <source>Material Bloqueado</source>
        <translation>Blocked Material</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operation not allowed. The current user may not requisition this product!</translation>
    </message>
</context>
<context>
    <name>QuantityRules</name>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>Invalid unit of measure for the material entered!</translation>
    </message>
</context>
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
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de incluir registros !</source>
        <translation>Operation not allowed. The current user is not allowed to add records!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de excluir registros !</source>
        <translation>Operation not allowed. The current user is not allowed to delete records!</translation>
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
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Opens a parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Closes the parenthesis</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Erro no filtro!
Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.
</source>
        <translation>Error in the filter!
Check the SELECTION CRITERIA for errors.
</translation>
    </message>
    <message>
        <source>Data Inválida!
Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
Valid style : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Requisicao_Material_Novo_Detalhe</name>
    <message>
        <source>Detalhe da Saída de Material</source>
        <translation>Material Issue Detail</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime Documento</source>
        <translation>Prints the document</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Movimentação</source>
        <translation>Movement type</translation>
    </message>
    <message>
        <source>Ordem Serviço (Frotas)</source>
        <translation>Work order (Fleet)</translation>
    </message>
    <message>
        <source>Ordem Serviço (Man. Ind.)</source>
        <translation>Work order (Ind. Maint.)</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <source>Documento Integração</source>
        <translation>Integration document</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;stoque</source>
        <translation>S&amp;tock</translation>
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
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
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
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost object</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de modificar este produto !</source>
        <translation>Operation not allowed. The current user has no permission to modify this product!</translation>
    </message>
    <message>
        <source>Não existe Material a ser excluido!</source>
        <translation>There is no material to delete!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de excluir este produto !</source>
        <translation>Operation not allowed. The current user has no permission to delete this product!</translation>
    </message>
</context>
<context>
    <name>search::ColumnSearchDialog</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
</context>
<context>
    <name>search::LookupDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal</name>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the whole contents of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the beginning of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
</context>
<context>
    <name>search::TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>Informe uma das situações, "Ativo" ou "Inativo" !</source>
        <translation>Choose one of the situations, "Active" or "Inactive"!</translation>
    </message>
</context>
<context>
    <name>WarehouseRules</name>
    <message>
        <source>Este material não possui Almoxarifado Central cadastrado para a empresa %1,  verifique o cadastro de Almoxarifado!</source>
        <translation>This material has no Central Warehouse registered for company %1, check the Warehouse register!</translation>
    </message>
    <message>
        <source>Este material não possui almoxarifado cadastrado!</source>
        <translation>This material has no warehouse registered!</translation>
    </message>
    <message>
        <source>Informe o código do material!</source>
        <translation>Enter the material code!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não pertence ao material informado. Verifique o Cadastro de Materiais.</source>
        <translation>Warehouse not registered or not belonging to the material entered. Check the Materials register.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATTENTION: Warehouse %1 does not belong to company %2, or does not belong to material %3! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>Operation not allowed! Warehouse %1 is deactivated for Material %2! Check the Materials register!</translation>
    </message>
</context>
<context>
    <name>requisition::StockPositionBox</name>
    <message>
        <source>Posição de Estoque</source>
        <translation>Stock position</translation>
    </message>
    <message>
        <source>Estoque Físico</source>
        <translation>Physical stock</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>Digite Material e Almoxarifado</source>
        <translation>Enter Material and Warehouse</translation>
    </message>
    <message>
        <source>para exibir estas informações</source>
        <translation>to show this information</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Item_Requisicao_Novo</name>
    <message>
        <source>Item da Saída</source>
        <translation>Issue item</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Asset</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Main Quantity</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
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
    <name>errors::InconsistencyReport</name>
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
    <name>errors::TF_Erro</name>
    <message>
        <source>A contabilização on-line recusou a operação. Verifique as inconsistências contábeis.</source>
        <translation>The online accounting refused the operation. Check the accounting inconsistencies.</translation>
    </message>
    <message>
        <source>Este material já foi incluído nesta requisição.</source>
        <translation>This material is already in this requisition.</translation>
    </message>
    <message>
        <source>Já existe uma requisição com este ano e número.</source>
        <translation>A requisition with this year and number already exists.</translation>
    </message>
    <message>
        <source>Registro já cadastrado. Verifique os dados informados.</source>
        <translation>Record already exists. Check the data entered.</translation>
    </message>
    <message>
        <source>Campo obrigatório não informado.</source>
        <translation>A required field was not filled in.</translation>
    </message>
    <message>
        <source>O texto informado é maior do que o campo permite.</source>
        <translation>The text entered is longer than the field allows.</translation>
    </message>
    <message>
        <source>O número informado é maior do que o campo permite.</source>
        <translation>The number entered is larger than the field allows.</translation>
    </message>
    <message>
        <source>Valor não permitido para o campo.</source>
        <translation>Value not allowed for the field.</translation>
    </message>
    <message>
        <source>Registro relacionado não cadastrado.</source>
        <translation>The related record does not exist.</translation>
    </message>
    <message>
        <source>Este registro possui dependências e não pode ser excluído ou alterado.</source>
        <translation>This record has dependent records and cannot be deleted or changed.</translation>
    </message>
    <message>
        <source>O usuário atual não possui permissão para esta operação.</source>
        <translation>The current user is not allowed to do this.</translation>
    </message>
    <message>
        <source>A operação conflitou com a de outro usuário e foi desfeita. Tente novamente.</source>
        <translation>The operation conflicted with another user&apos;s and was undone. Try again.</translation>
    </message>
    <message>
        <source>O registro está sendo alterado por outro usuário. Tente novamente.</source>
        <translation>The record is being changed by another user. Try again.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Os dados informados continuam na tela; tente novamente.</source>
        <translation>The connection to the database was lost. The data entered is still on the screen; try again.</translation>
    </message>
    <message>
        <source>Campo: %1</source>
        <translation>Field: %1</translation>
    </message>
</context>
<context>
    <name>ui::FieldLink</name>
    <message>
        <source>&apos;%1&apos; não é uma data válida para %2.</source>
        <translation>&apos;%1&apos; is not a valid date for %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um número válido para %2.</source>
        <translation>&apos;%1&apos; is not a valid number for %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não cabe em %2: até %3 dígitos, sem casas decimais.</source>
        <translation>&apos;%1&apos; does not fit %2: up to %3 digits, no decimal places.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não cabe em %2: até %3 dígitos inteiros e %4 casas decimais.</source>
        <translation>&apos;%1&apos; does not fit %2: up to %3 whole digits and %4 decimal places.</translation>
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
<context>
    <name>i18n::GridTexts</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Ordem crescente</source>
        <translation>Sort Ascending</translation>
    </message>
    <message>
        <source>Ordem decrescente</source>
        <translation>Sort Descending</translation>
    </message>
    <message>
        <source>Remover ordenação</source>
        <translation>Clear Sorting</translation>
    </message>
    <message>
        <source>Colunas</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Contagem</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>search::ColumnTitles</name>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduled Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição Equipamento</source>
        <translation>Equipment Description</translation>
    </message>
    <message>
        <source>Descrição O.P.</source>
        <translation>P.O. Description</translation>
    </message>
    <message>
        <source>Descrição O.S.</source>
        <translation>W.O. Description</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Número O.P.</source>
        <translation>P.O. Number</translation>
    </message>
    <message>
        <source>Número O.S.</source>
        <translation>W.O. Number</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Odem Serviço</source>
        <translation>Work Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
</context>
<context>
    <name>BaseForm</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the window</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Closes the window</translation>
    </message>
</context>
</TS>
