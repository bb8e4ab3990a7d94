<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>ChargingRules</name>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso desactivado!!</translation>
    </message>
    <message>
        <source> não cadastrado ou não permitido para o usuário!</source>
        <translation> no registrado o no permitido para el usuario!</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo no Cadastro de Funcionário &quot;Objetos de Custo&quot;</source>
        <translation>Objeto de Costo no encontrado o no activo en el Registro de Empleados &quot;Objetos de Costo&quot;</translation>
    </message>
    <message>
        <source>Objeto de Custo não localizado ou não Ativo Grupo Objeto Empenho Material</source>
        <translation>Objeto de Costo no encontrado o no activo en Grupo Objeto Compromiso Material</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem não foi localizado !</source>
        <translation>ATENCIÓN: ¡El Bien no fue encontrado!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!</source>
        <translation>ATENCIÓN: El Bien está inactivo en el sistema. ¡Verifique!</translation>
    </message>
</context>
<context>
    <name>ItemLookups</name>
    <message>
        <source>Informe o código do material!</source>
        <translation>¡Informe el código del material!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>ItemSaveChecks</name>
    <message>
        <source>Quantidade de estoque insuficiente! (Saldo Estoque: %1; Reservado: %2; Disponível: %3)</source>
        <translation>¡Cantidad en existencia insuficiente! (Saldo Existencia: %1; Reservado: %2; Disponible: %3)</translation>
    </message>
    <message>
        <source>Atenção! Quantidade não informada!</source>
        <translation>¡Atención! ¡Cantidad no informada!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha de um bem.!</source>
        <translation>¡Es obligatorio elegir un bien.!</translation>
    </message>
    <message>
        <source>É obrigatório a escolha um Material.!</source>
        <translation>¡Es obligatorio elegir un Material.!</translation>
    </message>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>¡Unidad de medida inválida para el material informado!</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para requisitar este producto!</translation>
    </message>
    <message>
        <source>Empenho inválido !</source>
        <translation>¡Compromiso inválido!</translation>
    </message>
    <message>
        <source>Empenho inválido para o material e objeto de custo informado !</source>
        <translation>¡Compromiso inválido para el material y objeto de costo informados!</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Atenção! Para este tipo de movimentação escolhida, é obrigatório informar o Objeto de Custo!</source>
        <translation>¡Atención! ¡Para este tipo de movimiento elegido es obligatorio informar el Objeto de Costo!</translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado!</translation>
    </message>
    <message>
        <source>Código do Material inválido! </source>
        <translation>¡Código de Material inválido! </translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado informado não está cadastrado para este material, verifique o cadastro de Materiais. !</source>
        <translation>ATENCIÓN: El almacén informado no está registrado para este material, verifique el registro de Materiales. !</translation>
    </message>
</context>
<context>
    <name>MaterialRules</name>
    <message>
        <source>Não é possível realizar esta operação com um Material Bloqueado</source>
        <translation>No es posible realizar esta operación con un Material Bloqueado</translation>
    </message>
    <message>
        <source>Material Bloqueado</source>
        <translation>Material Bloqueado</translation>
    </message>
    <message>
        <source>Operação não permitida. O usuário atual não possui permissão de requisitar este produto !</source>
        <translation>Operación no permitida. ¡El usuario actual no tiene permiso para requisar este producto!</translation>
    </message>
</context>
<context>
    <name>QuantityRules</name>
    <message>
        <source>Unidade medida inválida para o material informado !</source>
        <translation>¡Unidad de medida no válida para el material informado!</translation>
    </message>
</context>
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
    <name>WarehouseRules</name>
    <message>
        <source>Este material não possui Almoxarifado Central cadastrado para a empresa %1,  verifique o cadastro de Almoxarifado!</source>
        <translation>Este material no tiene Almacén Central registrado para la empresa %1, ¡verifique el registro de Almacenes!</translation>
    </message>
    <message>
        <source>Este material não possui almoxarifado cadastrado!</source>
        <translation>¡Este material no tiene almacén registrado!</translation>
    </message>
    <message>
        <source>Informe o código do material!</source>
        <translation>¡Informe el código del material!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou não pertence ao material informado. Verifique o Cadastro de Materiais.</source>
        <translation>Almacén no registrado o no pertenece al material informado. Verifique el Registro de Materiales.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATENCIÓN: ¡El almacén %1 no pertenece a la empresa %2, o no pertenece al material %3! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>¡Operación no permitida! ¡Almacén %1 desactivado para el Material %2! ¡Verifique el registro de Materiales!</translation>
    </message>
</context>
<context>
    <name>requisition::StockPositionBox</name>
    <message>
        <source>Posição de Estoque</source>
        <translation>Posición de Existencias</translation>
    </message>
    <message>
        <source>Estoque Físico</source>
        <translation>Existencia Física</translation>
    </message>
    <message>
        <source>Reservado</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Disponível</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Digite Material e Almoxarifado</source>
        <translation>Digite Material y Almacén</translation>
    </message>
    <message>
        <source>para exibir estas informações</source>
        <translation>para mostrar esta información</translation>
    </message>
</context>
<context>
    <name>requisition::TF_Item_Requisicao_Novo</name>
    <message>
        <source>Item da Saída</source>
        <translation>Ítem de la Salida</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Bem</source>
        <translation>Bien</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unid.</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Quantidade Principal</source>
        <translation>Cantidad Principal</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
</TS>
