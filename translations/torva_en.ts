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
</TS>
