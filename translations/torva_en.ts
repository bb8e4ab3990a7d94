<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
